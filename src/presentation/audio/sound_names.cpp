/*
 * Builds pack paths from a folder, a name and ".cpk" without checking that the pack exists, and
 * lists effect names from their enumeration's table.
 */
#include "presentation/audio/sound_names.h"

#include "engine/format/strings.h"
#include "presentation/audio/se_cues.h"

namespace tunora {

std::string Song::GetSongCpkName(const std::string& songName) { return SONGCPK_PATH + songName + ".cpk"; }

std::string Song::GetShortSongName(const std::string& songName) {
  // "song_short_0001" also contains "song_", so without this check it would become
  // "song_short_short_0001".
  return songName.starts_with("song_short_") ? songName : ReplaceAll(songName, "song_", "song_short_");
}

std::string Song::GetIntroCpkName(const std::string& songName) {
  return INTROCPK_PATH + GetShortSongName(songName) + ".cpk";
}

std::string Voice::GetCpkName(const std::string& code) { return VOICECPK_PATH + code + ".cpk"; }

std::vector<std::string> Se::SeNames() {
  std::vector<std::string> names;
  for (const EnumTable::Member& member : EnumTableOf<tunora_sound::se::se>().Members()) names.push_back(member.name);
  return names;
}

}  // namespace tunora
