/*
 * Declares an icon that shows a song's jacket in one of two sizes. Both setters fill the same
 * image, and the icon keeps no reference to the master.
 */
#pragma once

#include "scenes/icons/ui_icon.h"

namespace tunora {

class MusicProfileMasterDTO;

/// A song's jacket.
class MusicIcon : public UIIcon {
  COMPONENT(MusicIcon, UIIcon);

 public:
  void SetDataM(const Shared<MusicProfileMasterDTO>& master);
  void SetDataS(const Shared<MusicProfileMasterDTO>& master);

 private:
  Ref<RawImage> m_Icon;
};

}  // namespace tunora
