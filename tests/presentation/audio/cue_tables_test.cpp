/*
 * Compares the sound names and numbers compiled into the game with the packs found in the package
 * folder. One test matches each voice table with its sheet in both directions, the other looks up
 * music and songs under the names the code derives for them.
 */
#include "engine/audio/sound_pack.h"
#include "engine/device/device.h"
#include "engine/device/file_io.h"
#include "engine/format/strings.h"
#include "presentation/audio/sound_names.h"
#include "presentation/audio/voice_cues.h"

namespace tunora {
namespace {

// Reads from the device's package folder, so the packs must have been built before these tests
// run.
SoundPack ReadBuiltPack(const std::string& name) {
  return SoundPack::Parse(ReadFileText(Device::Current().Folders().package / "packs" / name));
}

TEST(CueTablesTest, TheVoiceTablesMatchTheBuiltSheets) {
  using namespace tunora_sound;
  const std::map<std::string, const EnumTable&> tables = {{"c0101_common", EnumTableOf<c0101_common::c0101_common>()},
                                                          {"c0102_common", EnumTableOf<c0102_common::c0102_common>()},
                                                          {"c0103_common", EnumTableOf<c0103_common::c0103_common>()},
                                                          {"c0201_common", EnumTableOf<c0201_common::c0201_common>()},
                                                          {"c0202_common", EnumTableOf<c0202_common::c0202_common>()},
                                                          {"c0203_common", EnumTableOf<c0203_common::c0203_common>()}};
  for (const auto& [name, table] : tables) {
    const CueSheet sheet = ReadBuiltPack(Voice::GetCpkName(name)).sheets.at(0);
    EXPECT_EQ(sheet.name, name);
    // The loop below would miss a table member that has no cue, and the equal count catches it.
    EXPECT_EQ(sheet.cues.size(), table.Members().size());
    // Table members are in upper case, so the cue's name is raised before the lookup.
    for (const Cue& cue : sheet.cues) EXPECT_EQ(table.ValueOf(ToUpper(cue.name)), cue.id) << cue.name;
  }
}

TEST(CueTablesTest, MusicAndSongsAreWhereTheirNamesSay) {
  const SoundPack music = ReadBuiltPack("sound/bgm.cpk");
  // Exactly one: a sheet that is missing and a sheet packed twice both fail.
  for (const std::string name : Bgm::BgmNames) EXPECT_EQ(std::ranges::count(music.sheets, name, &CueSheet::name), 1);
  EXPECT_TRUE(ReadBuiltPack(Song::GetSongCpkName("song_0001")).sheets.at(0).Find("song_0001"));
  // The full name and the short name must both lead to the pack that holds the short cue.
  for (const char* name : {"song_0001", "song_short_0001"}) {
    EXPECT_TRUE(ReadBuiltPack(Song::GetIntroCpkName(name)).sheets.at(0).Find("song_short_0001"));
  }
}

}  // namespace
}  // namespace tunora
