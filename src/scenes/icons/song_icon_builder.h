/*
 * Declares the family that makes song icons from two templates, one for each size.
 */
#pragma once

#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"
#include "scenes/icons/music_icon.h"

namespace tunora {

/// The jackets of songs.
class SongIconBuilder : public IconFamily {
  COMPONENT(SongIconBuilder, IconFamily);

 public:
  /// 100, and 70 for S.
  Ref<MusicIcon> CreateMusicM(Parent parent, const Shared<MusicProfileMasterDTO>& master);
  Ref<MusicIcon> CreateMusicS(Parent parent, const Shared<MusicProfileMasterDTO>& master);

 private:
  // The layout must set both: CreateMusicM uses the first, CreateMusicS the second.
  Ref<UICommonIcon> m_MusicIconM, m_MusicIconS;
};

}  // namespace tunora
