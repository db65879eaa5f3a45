// The play's frames on long charts: main-thread time without the GL driver, and draw calls.

#include "bench/benches.h"
#include "bench/rig/bench_content.h"
#include "bench/rig/bench_rig.h"
#include "engine/format/strings.h"
#include "engine/graphics/rendering.h"
#include "rhythm/play/musical.h"
#include "rhythm/play/musical_sound_player.h"
#include "server/vo/local_master_vo.h"
#include "server/vo/music_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"

namespace tunora::bench {
namespace {

/// The densest chart of the sample songs, whose notes are repeated to make the long charts.
constexpr char SONG[] = "music_30_4001_0001_4";
constexpr char SONG_PACK[] = "contents/musical/music/music_0003.orvex3d.e";
constexpr char CHART_ENDING[] = "_expert.txt";
/// Of the song, the part whose frames are timed. It leaves out the intro, and ends before the music does.
constexpr float MEASURED_SECONDS = 60;
/// In the chart's units, twelfths of a beat: one bar of 4/4.
constexpr int BAR = 48;
/// Slides this close to the end of a cut chart become plain notes, since their targets may have been cut.
constexpr int SLIDE_MARGIN = 4 * BAR;

struct NoteLine {
  int start = 0;
  std::string rest;
  int track = 0;
};

struct TiledChart {
  std::string text;
  int maxCombo = 0;
};

/// The chart's notes again and again, a bar apart, until there are `notes` of them: the density stays the same.
TiledChart Tile(const std::string& source, int notes) {
  std::vector<std::string> header;
  std::vector<std::string> tracks;
  std::vector<NoteLine> lines;
  int end = 0;
  for (const std::string& line : Split(ReplaceAll(source, "\r", ""), '\n')) {
    if (line.empty()) continue;
    if (line.starts_with("TRACK")) {
      tracks.push_back(line);
    } else if (tracks.empty()) {
      header.push_back(line);
    } else {
      const std::vector<std::string> words = Split(line, ' ');
      const int start = std::stoi(words.at(0));
      end = std::max(end, start + std::stoi(words.at(1)));
      lines.push_back({start, line.substr(words[0].size()), static_cast<int>(tracks.size()) - 1});
    }
  }
  if (lines.empty()) throw std::runtime_error("The chart has no notes");
  const int period = (end / BAR + 2) * BAR;

  std::vector<NoteLine> tiled;
  for (int copy = 0; std::ssize(tiled) < notes; ++copy) {
    for (const NoteLine& line : lines) tiled.push_back({line.start + copy * period, line.rest, line.track});
  }
  std::ranges::stable_sort(tiled, {}, &NoteLine::start);
  tiled.resize(notes);
  const int last = tiled.back().start;

  TiledChart chart;
  for (const std::string& line : header) chart.text += line + "\n";
  for (size_t track = 0; track < tracks.size(); ++track) {
    chart.text += tracks[track] + "\n";
    for (NoteLine& line : tiled) {
      if (line.track != static_cast<int>(track)) continue;
      if (line.start > last - SLIDE_MARGIN) {
        line.rest = ReplaceAll(ReplaceAll(line.rest, "LeftSlide", "Normal"), "RightSlide", "Normal");
      }
      chart.text += std::to_string(line.start) + line.rest + "\n";
      const bool isLong = std::stoi(Split(line.rest, ' ').at(1)) > 1;
      chart.maxCombo += isLong ? 2 : 1;
    }
  }
  return chart;
}

/// Puts the long chart in place of the song's, on a server of this bench's own.
struct ChartSetup {
  int packSize = 0;
  int maxCombo = 0;
};

ChartSetup ReplaceChart(const BenchContent& content, int notes) {
  std::map<std::string, std::string> files = ReadZip(content.ReadEncryptedPack(SONG_PACK));
  const auto chart = std::ranges::find_if(files, [](const auto& file) {
    return file.first.find("/bm/bm_") != std::string::npos && file.first.ends_with(CHART_ENDING);
  });
  if (chart == files.end()) throw std::runtime_error(fmt::format("{} has no chart of the expert level", SONG_PACK));
  const TiledChart tiled = Tile(chart->second, notes);
  chart->second = tiled.text;
  return {.packSize = content.WriteEncryptedPack(SONG_PACK, WriteZip(files)), .maxCombo = tiled.maxCombo};
}

void ApplyChart(local::LocalServer& server, const ChartSetup& setup) {
  SkipTutorial(server);
  std::vector<AssetsMasterVO> assets;
  std::vector<MusicMasterVO> songs;
  server.WithWorld([&](local::World& world) {
    assets = world.masters.All<AssetsMasterVO>();
    songs = world.masters.All<MusicMasterVO>();
  });
  for (AssetsMasterVO& asset : assets) {
    if (asset.code == SONG_PACK) asset.file_size = setup.packSize;
  }
  for (MusicMasterVO& song : songs) {
    if (song.code == SONG) song.max_combo = setup.maxCombo;
  }
  server.SetTable(assets);
  server.SetTable(songs);
}

int ChartNotes() {
  int events = 0;
  for (const MidiTrack& track : Musical::SI()->Param()->MidiFile().Tracks) events += std::ssize(track.Datas);
  return events / 2;
}

}  // namespace

Json MeasurePlay(const std::filesystem::path& folder, int notes) {
  const BenchContent content(folder / "content");
  const ChartSetup chart = ReplaceChart(content, notes);
  auto options = local::ServerOptions::ForThisBuild(folder / "server");
  options.contentFolder = content.Folder();
  options.keepsCalls = false;
  const ServerProcess server(options, [&](local::LocalServer& local) { ApplyChart(local, chart); });

  GameRun game({.folder = folder, .port = server.Port(), .firstScene = "Unavailable"});
  journey::Player& player = game.Player();
  journey::EnterSong(player, SONG, true);
  player.WaitUntil("the notes start", [] {
    return Musical::IsInstanced() && Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING;
  });
  if (ChartNotes() != notes)
    throw std::runtime_error(fmt::format("The play has {} notes, not {}", ChartNotes(), notes));

  std::vector<double> frames;
  int mostDrawCalls = 0;
  std::vector<Rendering::DrawCall> worstFrame;
  while (Musical::SI()->MusicalSoundPlayer()->PlayTime() < MEASURED_SECONDS) {
    const double start = ThreadSeconds();
    player.Step();
    const int drawCalls = Rendering::CountDrawCalls();
    frames.push_back(ThreadSeconds() - start);
    if (drawCalls > mostDrawCalls) {
      mostDrawCalls = drawCalls;
      worstFrame = Rendering::ListDrawCalls();
    }
    if (Musical::SI()->GetSequence() != MusicalSequence::GAME_GOING) throw std::runtime_error("The play stopped");
  }
  PrintDrawCalls(worstFrame);
  return JsonObject{{"notes", notes},
                    {"frames", std::ssize(frames)},
                    {"frame_p50_ms", Percentile(frames, 50) * 1000},
                    {"frame_p99_ms", Percentile(frames, 99) * 1000},
                    {"most_draw_calls", mostDrawCalls}};
}

}  // namespace tunora::bench
