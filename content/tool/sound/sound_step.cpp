// The step that makes every sound pack, and the charts that go with the songs. See docs/sound.md.

#include "content/tool/build.h"
#include "content/tool/sound/chart.h"
#include "content/tool/sound/effect_synth.h"
#include "content/tool/sound/score_synth.h"
#include "content/tool/sound/voice_synth.h"
#include "engine/audio/sound_pack.h"
#include "engine/format/strings.h"
#include "presentation/audio/se_cues.h"
#include "presentation/audio/voice_cues.h"

namespace tunora::content {
namespace {

/// Raise it when a synthesiser or the pack format changes.
constexpr char VERSION[] = "sound/1\n";

// Scores are parsed against this file, so Music lists it beside the score's own path and an edit
// here remakes all the music.
constexpr char PATTERNS[] = "content/sound/patterns.yaml";
constexpr char EFFECTS[] = "content/sound/effects.yaml";
constexpr char VOICES[] = "content/sound/voices.yaml";

// RMS levels that go to RenderScore. A song's looping intro uses the menu level, not the song
// level.
constexpr float SONG_LEVEL = 0.17f;
constexpr float MENU_MUSIC_LEVEL = 0.11f;
// A scene lasts four bars.
constexpr int STAGE_CHANGE_STEPS = 4 * STEPS_PER_BAR;

// Goes out twice: alone in acf.cpk, and as the first part of title.cpk.
const SoundConfiguration CONFIGURATION{.name = "tunora_sound.acf", .maxPlaybacks = 32};

/// A pack with the sheets and configurations of all the parts, which are packs themselves.
Blob Merge(const std::vector<Blob>& parts) {
  // The key is built from the parts' keys, in their order, and not from their bytes, so a change
  // to one part or to the order gives another key. The function holds its own copy of the parts
  // and stays usable once the caller's vector is gone.
  std::string keys;
  for (const Blob& part : parts) keys += part.Key();
  return {Digest(keys), [parts] {
            SoundPack whole;
            for (const Blob& part : parts) {
              const SoundPack pack = SoundPack::Parse(part.Bytes());
              std::ranges::copy(pack.sheets, std::back_inserter(whole.sheets));
              std::ranges::copy(pack.configurations, std::back_inserter(whole.configurations));
            }
            return whole.Serialize();
          }};
}

std::string PackOf(CueSheet sheet) { return SoundPack{.sheets = {std::move(sheet)}}.Serialize(); }

std::shared_ptr<const Sound> MakeEffect(const Value& effect) {
  Wave wave = RenderEffect(effect["play"]);
  // `loop` is the loop's length in seconds. Folding comes before scaling because adding the tail
  // to the start can raise the peak, which would then miss the wanted value.
  if (const Value* loop = effect.Find("loop")) wave.FoldIntoLoop(ToSamples(loop->Number()));
  wave.ScalePeakTo(static_cast<float>(effect.Get("peak", 0.5).Number()));
  return wave.ToSound();
}

/// Of all the effects, or only of those with the given ids.
CueSheet MakeEffectSheet(const std::string& name, const Value& effects, const std::optional<Value::List>& ids) {
  CueSheet sheet{name};
  for (const auto& [effectName, effect] : effects.Members()) {
    // Made at the first id that is wanted and then shared by the effect's other ids. An effect
    // with no wanted id is not rendered at all.
    std::shared_ptr<const Sound> sound;
    for (const Value& idValue : effect["ids"].Items()) {
      if (ids && std::ranges::find(*ids, idValue) == ids->end()) continue;
      if (!sound) sound = MakeEffect(effect);
      const int id = idValue.Int();
      // The id is split into two groups of four digits: 120034 gives se_33_0012_0034.
      const std::string cueName = fmt::format("se_33_{:04}_{:04}", id / 10000, id % 10000);
      // The cue loops exactly when MakeEffect has folded the sound, as both look for the same key.
      sheet.cues.push_back({id, cueName, sound, effect.Find("loop") != nullptr});
    }
  }
  return sheet;
}

void CheckEffects(const Value& effects) {
  // Starting with 0 lets an enum member of value 0 go without a sound, and makes an effect that
  // claims id 0 fail as a duplicate.
  std::set<int> ids = {0};
  for (const auto& [name, effect] : effects.Members()) {
    effect.AllowKeys({"ids", "play", "peak", "loop"});
    for (const Value& id : effect["ids"].Items()) {
      // The set spans all effects, so an id may appear once in the whole file, not just once in
      // its effect.
      if (!ids.insert(id.Int()).second) id.Fail(fmt::format("effect {} has two sounds", id.Int()));
    }
  }
  // A new member in either enum stops the build until an effect lists its id. Ids that neither
  // enum knows are accepted.
  for (const EnumTable* table : {&EnumTableOf<SE>(), &EnumTableOf<tunora_sound::se::se>()}) {
    for (const auto& [name, id] : table->Members()) {
      if (!ids.contains(id)) effects.Fail(fmt::format("{} ({}) has no sound", name, id));
    }
  }
}

std::shared_ptr<const Sound> MakeVoice(const Value& character, const Value& line) {
  character.AllowKeys({"pitch", "pace", "brightness", "lilt"});
  // A3 becomes 9 + 12 * 4 = 57. A name that ParseKey cannot read is reported at the `pitch` value
  // itself.
  const std::optional<int> key = ParseKey(character["pitch"].Text());
  if (!key) character["pitch"].Fail("the pitch is a note, such as A3");
  const Speaker speaker{*key, character["pace"].Number(), character["brightness"].Number(), character["lilt"].Number()};
  return RenderVoice(speaker, line.Text()).ToSound();
}

CueSheet MakeVoiceSheet(const std::string& code, const Value& voices) {
  CueSheet sheet{fmt::format("c{}_common", code)};
  for (const auto& [number, line] : voices["lines"].Members()) {
    // The cue's id is its place in `lines`, from 0, so a line put in the middle shifts the ids of
    // those after it.
    sheet.cues.push_back({static_cast<int>(sheet.cues.size()), fmt::format("cv_26_{}_{}", code, number),
                          MakeVoice(voices["characters"][code], line)});
  }
  return sheet;
}

/// The title names more characters than have a voice. The others borrow one each.
CueSheet MakeTitleVoiceSheet(const Value& voices) {
  const Value::Map& characters = voices["characters"].Members();
  // Keyed by the voice that speaks and the line's number, so characters who borrow the same voice
  // share one sound for the same line.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Sound>> made;
  CueSheet sheet{"voice_title"};
  for (const auto& [name, id] : EnumTableOf<tunora_sound::voice_title::voice_title>().Members()) {
    // The third and fourth parts of the member's name are the character's code and the line's
    // number. A name with fewer parts makes at() throw.
    const std::vector<std::string> parts = Split(name, '_');
    const std::string& code = parts.at(2);
    const std::string& number = parts.at(3);
    // The code, read as a number, picks the lender: with 5 voiced characters, code 12 takes the
    // one at index 12 % 5 = 2. The choice is stable until the number or order of the characters
    // changes. A code that does not start with a number makes stoul throw.
    const std::string& speaker =
        voices["characters"].Find(code) ? code : characters.at(std::stoul(code) % characters.size()).key;
    // A reference into the map, so that assigning the sound below also stores it for the next
    // member.
    auto& sound = made[{speaker, number}];
    if (!sound) sound = MakeVoice(voices["characters"][speaker], voices["title_lines"][number]);
    sheet.cues.push_back({id, ToLower(name), sound});
  }
  return sheet;
}

/// The stage shows each of the score's scenes in turn.
std::string Timeline(const Score& score, const Value& stage) {
  std::string text = fmt::format("BPM {}\n", score.bpm);
  const Value::List& scenes = stage.Items();
  if (scenes.empty()) stage.Fail("the stage needs a scene");
  // No change starts in the last bar: nine bars give changes at bars 0 and 4 but not at 8. A score
  // of a single bar gets only its BPM line.
  for (int step = 0; step < score.Steps() - STEPS_PER_BAR; step += STAGE_CHANGE_STEPS) {
    // The scenes wrap round: with three of them, the fourth change shows the first again.
    text += fmt::format("{} {}\n", step, scenes[step / STAGE_CHANGE_STEPS % scenes.size()].Text());
  }
  return text;
}

// Makes all the sound packs of one build. The parts of title.cpk gather in m_titleParts while Run
// goes through effects, voices and menu music, so the order of its calls matters.
class SoundStep {
 public:
  explicit SoundStep(Build& build) : m_build(build), m_sources(build.GetSources()) {}

  void Run() {
    const Blob configuration = SoundPack{.configurations = {CONFIGURATION}}.Serialize();
    // Stands as the source of the packs that belong to no single file, such as the merged ones.
    const Location where = m_sources.ReadYaml(EFFECTS).where;
    m_build.AddDownload("sound/acf.cpk", configuration, where);
    m_titleParts.push_back(configuration);
    AddEffects();
    AddVoices();
    std::vector<Blob> music;
    for (const std::string& path : m_sources.Files(".music.yaml")) music.push_back(MenuMusic(path));
    m_build.AddDownload("sound/bgm.cpk", Merge(music), where);
    // Has to follow AddEffects, AddVoices and the MenuMusic calls, which all append to
    // m_titleParts. Songs append nothing and can come after.
    m_build.AddFile("title.cpk", Merge(m_titleParts), where);
    m_build.ForEachFile(".song.yaml", [this](const std::string& path) { AddSong(path); });
  }

 private:
  /// A pack that depends on nothing but its name and those source files.
  Blob Cached(const std::string& name, const std::vector<std::string>& paths, std::function<std::string()> make) {
    // The recipe holds the version, the name and the sources' text, and nothing else. Whatever
    // more the result depends on must go into the name or lead to a new VERSION; SONG_LEVEL, for
    // one, is not part of it.
    std::string recipe = VERSION + name;
    for (const std::string& path : paths) recipe += '\n' + m_sources.Read(path);
    return m_build.Cached(recipe, std::move(make));
  }

  void AddEffects() {
    const Value source = m_sources.ReadYaml(EFFECTS);
    // Checked outside the cached functions, so that the check does not depend on whether a pack
    // has to be made.
    CheckEffects(source["effects"]);
    const auto makeAll = [source] { return PackOf(MakeEffectSheet("SE", source["effects"], std::nullopt)); };
    m_build.AddDownload("sound/se.cpk", Cached("SE", {EFFECTS}, makeAll), source.where);
    // The title pack needs only the ids listed under `title`, in a sheet of its own.
    m_titleParts.push_back(Cached("SE_TITLE", {EFFECTS}, [source] {
      return PackOf(MakeEffectSheet("SE_TITLE", source["effects"], source["title"].Items()));
    }));
  }

  void AddVoices() {
    const Value voices = m_sources.ReadYaml(VOICES);
    for (const auto& [code, character] : voices["characters"].Members()) {
      // The whole voices file is in the recipe, so an edit to one character or line remakes every
      // character's pack.
      const Blob pack = Cached(code, {VOICES}, [voices, code] { return PackOf(MakeVoiceSheet(code, voices)); });
      m_build.AddDownload(fmt::format("sound/voice/c{}_common.cpk", code), pack, character.where);
    }
    // The title sheet takes its cues from the enum, which no source file in the recipe covers.
    // Using the members as the name makes a changed enum change the recipe.
    const std::string cueNames = EnumMembers(tunora_sound::voice_title::voice_title{});
    m_titleParts.push_back(Cached(cueNames, {VOICES}, [voices] { return PackOf(MakeTitleVoiceSheet(voices)); }));
  }

  /// A pack in which each name is a sheet whose one cue plays the score.
  Blob Music(const std::string& path, const std::vector<std::string>& names, const Score& score, Ending ending,
             float level) {
    // A song and its intro come from the same two files, so their names alone keep their recipes
    // apart.
    return Cached(Join(names, " "), {path, PATTERNS}, [=] {
      // Rendered once, however many names share it.
      const std::shared_ptr<const Sound> sound = RenderScore(score, ending, level).ToSound();
      SoundPack pack;
      for (const std::string& name : names) pack.sheets.push_back({name, {{.name = name, .sound = sound}}});
      return pack.Serialize();
    });
  }

  Blob MenuMusic(const std::string& path) {
    const Value& source = m_sources.ReadYaml(path);
    source.AllowKeys({"bpm", "band", "sections", "form", "numbers", "in_title_pack"});
    std::vector<std::string> names;
    for (const Value& number : source["numbers"].Items())
      names.push_back(fmt::format("bgm_32_0001_{:04}", number.Int()));
    const Score score = Score::Parse(source, m_sources.ReadYaml(PATTERNS));
    const Blob pack = Music(path, names, score, Ending::Loop, MENU_MUSIC_LEVEL);
    // A marked piece ends up in both packs, since the caller merges the returned one into bgm.cpk.
    if (source.Get("in_title_pack").IsTruthy()) m_titleParts.push_back(pack);
    return pack;
  }

  void AddSong(const std::string& path) {
    const Value& source = m_sources.ReadYaml(path);
    source.AllowKeys({"bpm", "band", "sections", "form", "stage"});
    const Score score = Score::Parse(source, m_sources.ReadYaml(PATTERNS));
    // The first peak section counts; later ones have no effect on the intro.
    const auto peak = std::ranges::find_if(score.sections, &ScoreSection::isPeak);
    if (peak == score.sections.end()) source.Fail("a song needs a peak section, which is also its intro");

    const std::string name = BaseName(path);
    // From a file song_0001.song.yaml come the name song_0001, the short name song_short_0001 and,
    // below, the code music_0001.
    const std::string shortName = ReplaceAll(name, "song_", "song_short_");
    m_build.AddDownload("sound/song/" + name + ".cpk", Music(path, {name}, score, Ending::RingOut, SONG_LEVEL),
                        source.where);
    m_build.AddDownload("sound/intro/" + shortName + ".cpk",
                        Music(path, {shortName}, score.Excerpt(*peak), Ending::Loop, MENU_MUSIC_LEVEL), source.where);

    const std::string code = ReplaceAll(name, "song", "music");
    const std::string folder = "contents/musical/music/" + code;
    for (const ChartDifficulty difficulty : EnumValues<ChartDifficulty>()) {
      // Audio and charts derive from the same parsed score, which keeps the notes in time with the
      // music.
      const Chart chart = Chart::Derive(score, difficulty);
      CheckMaxCombo(name, difficulty, chart);
      const std::string stem = fmt::format("{}/bm/bm_{}_{}", folder, code, ToLower(EnumName(difficulty)));
      m_build.Add(folder + ".orvex3d", {stem + ".txt", "text", chart.Text()}, source.where);
      // The timeline does not depend on the difficulty; each chart simply gets its own copy beside
      // it.
      m_build.Add(folder + ".orvex3d", {stem + "_bg.txt", "text", Timeline(score, source["stage"])}, source.where);
    }
  }

  /// With any other `max_combo` in its row, a chart can never be full-comboed.
  void CheckMaxCombo(const std::string& songName, ChartDifficulty difficulty, const Chart& chart) {
    // Follows the song's file name to its profile, then the profile's code and the difficulty to
    // the rows that hold `max_combo`. A song that no profile names is passed over without a
    // report.
    for (const Value& profile : m_sources.Table("music_profile_masters").Items()) {
      if (profile.Get("file_name").Text() != songName) continue;
      for (const Value& row : m_sources.Table("music_masters").Items()) {
        if (row.Get("music_profile_master_code") != profile["code"]) continue;
        if (row["difficulty"].Int() != static_cast<int>(difficulty)) continue;
        if (row["max_combo"].Int() == chart.MaxCombo()) continue;
        // The loop goes on after a report, so each wrong row gets its own.
        m_build.Report(
            SourceError(row.where, fmt::format("max_combo of {} {} is {}, but its chart has {}", songName,
                                               EnumName(difficulty), row["max_combo"].Int(), chart.MaxCombo())));
      }
    }
  }

  Build& m_build;
  Sources& m_sources;
  std::vector<Blob> m_titleParts;
};

// The variable exists for its initialiser, which registers the step during static initialisation.
// The step does nothing in a build for tests.
const bool REGISTERED = RegisterStep("sound", [](Build& build) {
  // A project without sound sources has no sound packs.
  if (!build.IsForTests() && !build.GetSources().Files("/effects.yaml").empty()) SoundStep(build).Run();
});

}  // namespace
}  // namespace tunora::content
