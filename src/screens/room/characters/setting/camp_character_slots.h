#pragma once

#include <functional>
#include <string>

#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"
#include "screens/room/common/camp_menu_state.h"

namespace tunora {

/// What the character setting hands its row of slots, and the row each slot.
struct CampCharacterSlots {
  /// A slot has opened: the select list may fill one more.
  Action<> slotOpened;
  /// The main menu's state switch, and the select list opened for a slot: its index and the code in it ("" for none).
  CampMenuStateSwitch switchState;
  Action<int, std::string> setupSelect;
  /// The slot's character, in more detail.
  Action<Ref<CampChibiCharaMiniInfo>> showInfo;
  /// The select list's card of a character.
  std::function<Ref<CampChibiCharaMiniInfo>(const std::string&)> cardOf;
};

/// What the question and the select list may do with the row of slots, handed by the setting: the slot being edited
/// and its card, a character set into a slot (and whether for a change of costume), a slot emptied (below 0 the one
/// being edited), the figures moved up to the first slots, and the first empty slot made the one being edited.
struct CampSlotRow {
  std::function<int()> currentIndex;
  std::function<Ref<CampChibiCharaMiniInfo>()> currentCard;
  Action<int, std::string, bool> fill;
  Action<int> empty;
  Action<> closeUp;
  Action<> editFirstEmpty;
  explicit operator bool() const { return static_cast<bool>(fill); }
};

}  // namespace tunora
