#pragma once

#include <functional>
#include <string>

#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_detail_popup.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class UIIconBuilder;

/// Asks before a character moves into the slot, or out of it.
class CampCharacterSelectCheckPopup : public CampChibiCharaDetailPopup {
  COMPONENT(CampCharacterSelectCheckPopup, CampChibiCharaDetailPopup);

 public:
  /// What the setting hands its question: the slots that it changes, the card of a character in the list, the
  /// question's own close, and the way back to the slots.
  struct Setting {
    CampSlotRow slots;
    std::function<Ref<CampChibiCharaMiniInfo>(const std::string&)> cardOf;
    Action<> close;
    Action<> backToSlots;
  };
  void Initalize(Setting setting, Ref<UIIconBuilder> icons);
  void CheckWindowSetup(const Ref<CampChibiCharaMiniInfo>& card);
  // Bound to buttons.
  void CheckYesFunc();
  void CheckNoFunc();

 private:
  Setting m_setting;
  Ref<Text> m_CheckText;
  bool m_RemoveCheck = false;
  Ref<CampChibiCharaMiniInfo> m_TargetChibiCharaInfo;
};

}  // namespace tunora
