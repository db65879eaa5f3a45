#pragma once

#include "screens/room/characters/setting/camp_chibi_chara_detail_popup.h"

namespace tunora {

/// A slot's character, in more detail.
class CampChibiCharaInfoPopup : public CampChibiCharaDetailPopup {
  COMPONENT(CampChibiCharaInfoPopup, CampChibiCharaDetailPopup);

 public:
  void InfomationWindowSetup(const Ref<CampChibiCharaMiniInfo>& card) { FillDetails(*card); }
};

}  // namespace tunora
