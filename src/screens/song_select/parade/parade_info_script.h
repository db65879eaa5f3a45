#pragma once

#include "records/music/music_types.h"
#include "screens/song_select/list/info_script.h"

namespace tunora {

/// The level and cost of the parade song at the chosen difficulty. A song that is not there yet shows dashes and the
/// chosen difficulty's mark, and the panel stays.
class ParadeInfoScript : public InfoScript {
  COMPONENT(ParadeInfoScript, InfoScript);

 public:
  using InfoScript::ChangeMusic;
  void ChangeMusic(const Shared<MusicDTO>& music, MusicDifficulties difficulty);
};

}  // namespace tunora
