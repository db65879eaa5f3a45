/*
 * Reads a song's background timeline from text and finds the entry that belongs to a time. Each
 * line that is neither empty nor a comment becomes an entry, including BPM, IF and ENDIF; these
 * are not shown, but they keep their place and stop a search.
 */
#include "rhythm/stage/background_file.h"

#include "engine/format/parse.h"
#include "foundation/logging/debug.h"
#include "rhythm/chart/chart_text.h"

namespace tunora {
namespace {

constexpr float STEPS_PER_BEAT = 4;  // a file's steps in a beat
constexpr int MAX_SEARCH_STEPS = 1000;

bool Has(const ChartText::Words& words, std::string_view word) {
  return std::ranges::find(words.All(), word) != words.All().end();
}

BackgroundData ReadEntry(const ChartText::Words& words, float secondsPerBeat) {
  using enum BackgroundData::BackgroundCommand;
  // At 120 beats a minute a beat lasts 0.5 s, so step 16 is due at 0.5 * 16 / 4 = 2 s.
  BackgroundData data{.Time = secondsPerBeat * (static_cast<float>(words.Int(0)) / STEPS_PER_BEAT)};
  if (Has(words, "IF")) {
    data.Command = IF;
  } else if (Has(words, "ENDIF")) {
    data.Command = ENDIF;
  } else if (Has(words, "BPM")) {
    data.Command = BPM;
  } else if (words.Count() > 1) {
    data.EffectType = words[1];
  }
  if (words.Count() < 3) return data;
  // The third word decides the kind of line: a number is a start time within the effect, other
  // text is the name of a picture to change to.
  if (words[2].empty() || ParseFloat(words[2])) {
    data.StartTime = words.Float(2);
    return data;
  }
  data.Command = BGFADE;
  data.BgType = words[2];
  data.ZoomIn = words.Count() < 4 || words[3] != "zoom_off";
  return data;
}

}  // namespace

BackgroundFile BackgroundFile::LoadFromText(std::string_view text) {
  BackgroundFile file;
  float secondsPerBeat = 0;
  for (const std::string& line : ChartText::Lines(text)) {
    if (line.empty() || line.starts_with('#')) continue;
    const ChartText::Words words(line);
    file.m_datas.push_back(ReadEntry(words, secondsPerBeat));
    // Done after the line has been read, so a tempo counts from the next line on. Before the first
    // tempo all times are 0.
    if (Has(words, "BPM") && words.Count() > 1 && ParseFloat(words[1])) secondsPerBeat = 60 / words.Float(1);
  }
  return file;
}

// Takes any index and is false outside the list, so callers may ask about neighbours beyond either
// end.
bool BackgroundFile::IsShown(int index) const {
  return index >= 0 && index < std::ssize(m_datas) && m_datas[index].IsShown();
}

std::optional<int> BackgroundFile::FirstShown() const {
  for (int index = 0; index < std::ssize(m_datas); ++index) {
    if (IsShown(index)) return index;
  }
  return std::nullopt;
}

// Walks from start instead of searching the whole list. With shown entries at 0, 2 and 4 s, time
// 2.5 and start 0, it steps to 1 and stops, as 4 is not yet due. A time of 0 or less does not move
// it back.
int BackgroundFile::Find(float playTime, int start) const {
  int index = start;
  for (int step = 0; step < MAX_SEARCH_STEPS; ++step) {
    if (playTime > 0 && index > 0 && IsShown(start - 1) && playTime < m_datas[index].Time) {
      --index;
    } else if (IsShown(index + 1) && playTime >= m_datas[index + 1].Time) {
      ++index;
    } else {
      return index;
    }
  }
  // The walk is cut off after MAX_SEARCH_STEPS. The message is logged once per run, and the entry
  // reached so far is returned.
  static std::once_flag warned;
  std::call_once(warned, [&] { Debug::LogErrorFormat("★bgの時間設定が前後してない？:{0}", index); });
  return index;
}

}  // namespace tunora
