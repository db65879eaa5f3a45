#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/task.h"
#include "screens/cards/costume/costume_dialog.h"
#include "screens/room/characters/setting/camp_character_select_check_popup.h"
#include "screens/room/characters/setting/camp_character_select_popup.h"
#include "screens/room/characters/setting/camp_character_select_warning_popup.h"
#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_info_popup.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"
#include "screens/room/characters/setting/camp_chibi_chara_setting.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tunora {

class CharacterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class LoginDTO;
class ScrollRect2Button;
class UIIconBuilder;

/// The character setting: the slots, the select list with its confirmation and warning, the information about a
/// character, and the change of a slot's costume. It changes only its slots; the room's figures follow when the main
/// menu closes it.
class CampChibiCharaSettingPopup : public BaseView {
  COMPONENT(CampChibiCharaSettingPopup, BaseView);

 public:
  struct SchoolLabelParam {
    std::string m_SchoolCode;
    Shared<Sprite> m_Spriete;
    RECORD_FIELDS(m_SchoolCode, m_Spriete)
  };

  /// What the main menu does for the setting: its state switch, the batch choice made or dropped, the select list
  /// opened for a slot, and the builder of the pictures.
  struct Menu {
    CampMenuStateSwitch switchState;
    Action<> execBatchSelect;
    Action<> cancelBatchSelect;
    /// The slot's index, and the character code in it ("" for none).
    Action<int, std::string> setupSelect;
    Ref<UIIconBuilder> icons;
  };
  /// What the room does for the setting: the player's records, whose rank gives the slots; the check of a character's
  /// costumes with the server, the change to the costume reserved and the reservation dropped; a figure built for the
  /// costume picker; and the records of the room's characters, by code.
  struct Room {
    std::function<Shared<LoginDTO>()> login;
    std::function<Task(std::string)> checkCostumes;
    Action<std::string> wearReservedCostume;
    Action<> dropReservation;
    Action<std::string, Shared<CostumeDetailMasterDTO>, Action<Ref<ChibiCharaBase>>> buildDisplayFigure;
    std::function<Shared<CampChibiCharaManager::CampCharacterData>(const std::string&)> character;
  };
  void UIInitialize(Room room, Menu menu);
  /// Builds the cards and slots; `done` (may be empty) runs once every card has its picture.
  void Initialize(const std::vector<Shared<CampChibiCharaManager::CampCharacterData>>& datas,
                  const std::vector<std::string>& placedCodes, Action<> done = {});
  Ref<CampChibiCharaMiniInfo> GetMiniInfoContent(const std::string& code) const;
  void UpdateMiniInfo(const std::string& code, const Shared<CharacterDTO>& character);
  void AddUnlockSlotNum();
  bool IsSetupEnd() const { return m_IsSetupEnd; }

  // Bound to buttons.
  void SwitchCampMenuState(int type);
  void ExecBatchSelect();
  void CancelBatchSelect();

  void OpenSelectPopUp(bool batch);
  void OpenSelectCheckPopUp();
  void OpenSelectWarningPopUp();
  void OpenChibiCharaInfoPopup();
  void CloseSelectPopUp();
  void CloseSelectCheckPopUp();
  void CloseSelectWarningPopUp();
  void CloseChibiCharaInfoPopup();
  bool IsSelectPopUpActove() const;
  bool IsSelectCheckActive() const;
  bool IsSelectWarningActive() const;

  // What the main menu's characters' routes ask of the setting.
  /// The characters in the order of their slots, "" for an empty one; none when no slot holds one. With
  /// `dropBatchMarks` the slots' cards lose their batch marks.
  std::vector<std::string> SlotCharacters(bool dropBatchMarks) const;
  /// The batch's picks unmarked and forgotten.
  void ClearBatchSelection();
  /// Makes the slot the one edited and marks its character in the select list.
  void SelectSlot(int slotIndex, const std::string& characterCode);
  /// Closes the costume picker when it is open, or opens it for the character of that slot, if it holds one.
  void SwitchCostumeChange(int slotIndex, Action<Shared<CostumeMasterDTO>> costumeChosen, int64_t serverTime);
  /// The picker's figure of that character in that costume, in place of the one shown.
  void ShowCostumeFigure(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume);

  // The costume change of a slot.
  /// Asks for the costumes that the card's character may wear, then opens the picker with a live figure.
  void OpenCostumeChangePopup(const Ref<CampChibiCharaMiniInfo>& card, Action<Shared<CostumeMasterDTO>> costumeChosen,
                              int64_t serverTime);
  void CloseCostumeChangePopup();
  /// The picker is open and stands at its full size.
  bool IsCostumeChangeActive() const;
  void SetupCostume(const CostumeDialog::CostumeDataPack& pack, const std::string& selectedCostumeCode,
                    Action<Shared<CostumeMasterDTO>> costumeChosen, int64_t serverTime);
  void AddCostumeChangeChibiChara(const Ref<ChibiCharaBase>& figure);
  void DeleteCostumeChangeChibiChara();
  /// The card and the current slot show the character in that costume.
  void ChangeIconCostume(const std::string& characterCode, const std::string& costumeCode);

  Ref<CampChibiCharaSetting> ChibiCharaSetting() const { return m_ChibiCharaSetting; }
  Ref<CampCharacterSelectPopup> CharacterSelectPopup() const { return m_CharacterSelectPopup; }
  Ref<UIIconBuilder> IconBuilder() const;
  /// The height of the card grid for that many cards.
  float GridHeight(int count) const;

 protected:
  void OnUpdate() override;

 private:
  Task OpenCostumeChange(Ref<CampChibiCharaMiniInfo> card, Action<Shared<CostumeMasterDTO>> costumeChosen,
                         int64_t serverTime);
  void CreateMiniInfoContent(std::vector<Shared<CampChibiCharaManager::CampCharacterData>> datas, Action<> completion);
  void CreateCostumeDialog();
  /// What the row of slots and each slot are handed.
  CampCharacterSlots Slots();
  /// What the question and the select list are handed of the row of slots.
  CampSlotRow SlotRow();

  Ref<CampChibiCharaSetting> m_ChibiCharaSetting;
  Ref<CampCharacterSelectPopup> m_CharacterSelectPopup;
  Ref<CampCharacterSelectCheckPopup> m_CharacterSelectCheckPopup;
  Ref<CampCharacterSelectWarningPopup> m_CharacterSelectWarningPopup;
  Ref<CampChibiCharaInfoPopup> m_CampChibiCharaInfoPopup;
  Ref<CostumeDialog> m_CostumeDialog;
  Ref<CampChibiCharaMiniInfo> m_MiniInfoBase;
  Ref<GameObject> m_MiniInfoFolder;
  Vec2 m_ContentSize{176, 216};
  Vec2 m_ContentSpace{12, 12};
  /// Left, right, top, bottom.
  Vec4 m_ContentPadding{12, 12, 12, 12};
  Ref<ScrollRect2Button> m_ScrollRect;
  Room m_room;
  Menu m_menu;
  Ref<CostumeDialog> m_CostumeDialogInstance;
  std::map<std::string, Ref<CampChibiCharaMiniInfo>> m_MiniInfoDictionary;
  bool m_IsSetupEnd = false;
  int m_BeforePage = -1;
  std::map<std::string, Shared<Sprite>> m_SchoolLabelSprite;
  std::vector<SchoolLabelParam> m_SchoolLabelList;
  bool m_IsCostumeOpening = false;
};

}  // namespace tunora
