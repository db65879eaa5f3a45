#pragma once

#include "screens/room/characters/setting/camp_chibi_chara_detail_popup.h"

namespace tunora {

/// Says that the character lives in another slot already.
class CampCharacterSelectWarningPopup : public CampChibiCharaDetailPopup {
  COMPONENT(CampCharacterSelectWarningPopup, CampChibiCharaDetailPopup);

 public:
  void Initialize(Ref<UIIconBuilder> icons) { SetIcons(std::move(icons)); }
  void WarningWindowSetup(const Ref<CampChibiCharaMiniInfo>& card) { FillDetails(*card); }
};

}  // namespace tunora
