/*
 * Gathers the names and default volumes that the audio code shares: music and song names, the
 * folders of the sound packs, and the volumes that GameAudioManager starts with. The functions
 * turn a name into the path of its pack: a song's name leads to its full pack and, through its
 * short name, to its intro pack. There is no such function for music, whose pack GameAudioManager
 * names as BGMCPK. The names are plain text, and nothing here ties one to a pack that exists.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tunora {

/// On the scale of the settings screens.
namespace DefaultVolume {
// The four defaults are equal, but GameAudioManager reads each into a gain of its own, so one can
// be changed without the others. They must stay between 0 and Max for the gains to start between 0
// and 1.
inline constexpr int Se = 70;
inline constexpr int Bgm = 70;
inline constexpr int Voice = 70;
inline constexpr int Song = 70;
// GameAudioManager::Gain divides by this, so it must not be 0. It converts to float first: 70
// becomes 0.7, where whole-number division would give 0.
inline constexpr int Max = 100;
}  // namespace DefaultVolume

/// A music name is both the cue sheet and its cue.
namespace Bgm {
// clang-format off
inline constexpr char
    BGM_32_0001_0001[] = "bgm_32_0001_0001", BGM_32_0001_0002[] = "bgm_32_0001_0002",
    BGM_32_0001_0003[] = "bgm_32_0001_0003", BGM_32_0001_0004[] = "bgm_32_0001_0004",
    BGM_32_0001_0005[] = "bgm_32_0001_0005", BGM_32_0001_0006[] = "bgm_32_0001_0006",
    BGM_32_0001_0007[] = "bgm_32_0001_0007", BGM_32_0001_0008[] = "bgm_32_0001_0008",
    BGM_32_0001_0009[] = "bgm_32_0001_0009", BGM_32_0001_0010[] = "bgm_32_0001_0010",
    BGM_32_0001_0011[] = "bgm_32_0001_0011", BGM_32_0001_0012[] = "bgm_32_0001_0012",
    BGM_32_0001_0013[] = "bgm_32_0001_0013", BGM_32_0001_0014[] = "bgm_32_0001_0014",
    BGM_32_0001_0015[] = "bgm_32_0001_0015", BGM_32_0001_0016[] = "bgm_32_0001_0016",
    BGM_32_0001_0017[] = "bgm_32_0001_0017", BGM_32_0001_0018[] = "bgm_32_0001_0018",
    BGM_32_0001_0019[] = "bgm_32_0001_0019", BGM_32_0001_0020[] = "bgm_32_0001_0020",
    BGM_32_0001_0021[] = "bgm_32_0001_0021", BGM_32_0001_0022[] = "bgm_32_0001_0022",
    BGM_32_0001_0023[] = "bgm_32_0001_0023", BGM_32_0001_0024[] = "bgm_32_0001_0024";
// The elements are deduced as const char*, so == between two of them compares addresses; make a
// std::string to compare the text. The list is written by hand: a new constant must be added here
// too.
inline constexpr std::array BgmNames{
    BGM_32_0001_0001, BGM_32_0001_0002, BGM_32_0001_0003, BGM_32_0001_0004, BGM_32_0001_0005, BGM_32_0001_0006,
    BGM_32_0001_0007, BGM_32_0001_0008, BGM_32_0001_0009, BGM_32_0001_0010, BGM_32_0001_0011, BGM_32_0001_0012,
    BGM_32_0001_0013, BGM_32_0001_0014, BGM_32_0001_0015, BGM_32_0001_0016, BGM_32_0001_0017, BGM_32_0001_0018,
    BGM_32_0001_0019, BGM_32_0001_0020, BGM_32_0001_0021, BGM_32_0001_0022, BGM_32_0001_0023, BGM_32_0001_0024};
// clang-format on
}  // namespace Bgm

namespace Song {
// The slash at the end is needed, since the name is appended directly: "song_short_30_0101_0001"
// gives "sound/intro/song_short_30_0101_0001.cpk".
inline constexpr char INTROCPK_PATH[] = "sound/intro/";
// Full songs have a folder apart from the short versions, so the two paths of a song differ in
// folder as well as in name.
inline constexpr char SONGCPK_PATH[] = "sound/song/";

// "song_30_0101_0001" gives "sound/song/song_30_0101_0001.cpk". The name is used as it is, so a
// short name would lead into the folder of the full songs.
std::string GetSongCpkName(const std::string& songName);
/// The name of the song's intro: "song_0001" gives "song_short_0001".
std::string GetShortSongName(const std::string& songName);
// Takes the full name or the short one: "song_30_0101_0001" and "song_short_30_0101_0001" give the
// same path, because GetShortSongName leaves a short name alone.
std::string GetIntroCpkName(const std::string& songName);

// Names reserved in the client. The songs that can be played come from the masters.
// clang-format off
inline constexpr char
    SONG_30_0101_0001[] = "song_30_0101_0001", SONG_30_0101_0002[] = "song_30_0101_0002",
    SONG_30_0101_0003[] = "song_30_0101_0003", SONG_30_0101_0004[] = "song_30_0101_0004",
    SONG_30_0102_0001[] = "song_30_0102_0001", SONG_30_0103_0001[] = "song_30_0103_0001",
    SONG_30_0104_0001[] = "song_30_0104_0001", SONG_30_0106_0001[] = "song_30_0106_0001",
    SONG_30_0109_0001[] = "song_30_0109_0001", SONG_30_0202_0001[] = "song_30_0202_0001",
    SONG_30_0306_0001[] = "song_30_0306_0001", SONG_30_0402_0001[] = "song_30_0402_0001",
    SONG_30_0501_0001[] = "song_30_0501_0001", SONG_30_0501_0002[] = "song_30_0501_0002",
    SONG_30_0504_0001[] = "song_30_0504_0001", SONG_30_0505_0001[] = "song_30_0505_0001",
    SONG_30_0509_0001[] = "song_30_0509_0001", SONG_30_0701_0001[] = "song_30_0701_0001",
    SONG_30_0702_0001[] = "song_30_0702_0001", SONG_30_0703_0001[] = "song_30_0703_0001",
    SONG_30_0704_0001[] = "song_30_0704_0001", SONG_30_0705_0001[] = "song_30_0705_0001",
    SONG_30_0706_0001[] = "song_30_0706_0001", SONG_30_0708_0001[] = "song_30_0708_0001",
    SONG_30_0801_0001[] = "song_30_0801_0001", SONG_30_0803_0001[] = "song_30_0803_0001",
    SONG_30_0901_0001[] = "song_30_0901_0001", SONG_30_0903_0001[] = "song_30_0903_0001",
    SONG_30_1001_0001[] = "song_30_1001_0001", SONG_30_2001_0001[] = "song_30_2001_0001",
    SONG_30_2004_0001[] = "song_30_2004_0001", SONG_30_2021_0001[] = "song_30_2021_0001",
    SONG_30_2022_0001[] = "song_30_2022_0001", SONG_30_3001_0001[] = "song_30_3001_0001",
    SONG_30_3002_0001[] = "song_30_3002_0001", SONG_30_3003_0001[] = "song_30_3003_0001",
    SONG_30_3004_0001[] = "song_30_3004_0001", SONG_30_3005_0001[] = "song_30_3005_0001",
    SONG_30_3006_0001[] = "song_30_3006_0001", SONG_30_3007_0001[] = "song_30_3007_0001",
    SONG_30_3008_0001[] = "song_30_3008_0001", SONG_30_3009_0001[] = "song_30_3009_0001",
    SONG_30_3010_0001[] = "song_30_3010_0001", SONG_30_3011_0001[] = "song_30_3011_0001",
    SONG_30_4001_0001[] = "song_30_4001_0001", SONG_30_4002_0001[] = "song_30_4002_0001",
    SONG_30_4003_0001[] = "song_30_4003_0001", SONG_30_4004_0001[] = "song_30_4004_0001",
    SONG_30_4005_0001[] = "song_30_4005_0001", SONG_30_4006_0001[] = "song_30_4006_0001",
    SONG_30_4007_0001[] = "song_30_4007_0001", SONG_30_4008_0001[] = "song_30_4008_0001",
    SONG_30_4009_0001[] = "song_30_4009_0001", SONG_30_4009_0002[] = "song_30_4009_0002",
    SONG_30_4010_0001[] = "song_30_4010_0001", SONG_30_4010_0002[] = "song_30_4010_0002",
    SONG_30_4011_0001[] = "song_30_4011_0001", SONG_30_4011_0002[] = "song_30_4011_0002",
    SONG_30_4012_0001[] = "song_30_4012_0001", SONG_30_4013_0001[] = "song_30_4013_0001",
    SONG_30_4014_0001[] = "song_30_4014_0001";
// The numbers have gaps, as from 0104 to 0106, and some groups go on to 0002 while others stop at
// 0001, so the names cannot be made by counting. As with BgmNames, a new constant has to be added
// by hand.
inline constexpr std::array SongNames{
    SONG_30_0101_0001, SONG_30_0101_0002, SONG_30_0101_0003, SONG_30_0101_0004, SONG_30_0102_0001, SONG_30_0103_0001,
    SONG_30_0104_0001, SONG_30_0106_0001, SONG_30_0109_0001, SONG_30_0202_0001, SONG_30_0306_0001, SONG_30_0402_0001,
    SONG_30_0501_0001, SONG_30_0501_0002, SONG_30_0504_0001, SONG_30_0505_0001, SONG_30_0509_0001, SONG_30_0701_0001,
    SONG_30_0702_0001, SONG_30_0703_0001, SONG_30_0704_0001, SONG_30_0705_0001, SONG_30_0706_0001, SONG_30_0708_0001,
    SONG_30_0801_0001, SONG_30_0803_0001, SONG_30_0901_0001, SONG_30_0903_0001, SONG_30_1001_0001, SONG_30_2001_0001,
    SONG_30_2004_0001, SONG_30_2021_0001, SONG_30_2022_0001, SONG_30_3001_0001, SONG_30_3002_0001, SONG_30_3003_0001,
    SONG_30_3004_0001, SONG_30_3005_0001, SONG_30_3006_0001, SONG_30_3007_0001, SONG_30_3008_0001, SONG_30_3009_0001,
    SONG_30_3010_0001, SONG_30_3011_0001, SONG_30_4001_0001, SONG_30_4002_0001, SONG_30_4003_0001, SONG_30_4004_0001,
    SONG_30_4005_0001, SONG_30_4006_0001, SONG_30_4007_0001, SONG_30_4008_0001, SONG_30_4009_0001, SONG_30_4009_0002,
    SONG_30_4010_0001, SONG_30_4010_0002, SONG_30_4011_0001, SONG_30_4011_0002, SONG_30_4012_0001, SONG_30_4013_0001,
    SONG_30_4014_0001};
// clang-format on
}  // namespace Song

namespace Voice {
// GetCpkName puts the sheet's name straight after this: "c0101_common" gives
// "sound/voice/c0101_common.cpk".
inline constexpr char VOICECPK_PATH[] = "sound/voice/";

/// Takes a voice sheet's name, such as "c0101_common".
std::string GetCpkName(const std::string& code);
}  // namespace Voice

namespace Se {
/// The members of tunora_sound::se::se, in order.
std::vector<std::string> SeNames();
}  // namespace Se

}  // namespace tunora
