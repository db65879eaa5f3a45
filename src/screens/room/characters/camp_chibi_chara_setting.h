#pragma once

#include "engine/core/record.h"
#include "engine/core/task.h"
#include "screens/cards/costume/costume_dialog.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CampChibiCharaSettingPopup;
class CampSetAlart;
class CharacterDTO;
class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class LoginDTO;
class PopUpController;
class ScrollRect2Button;
class UIIcon;
class UIIconBuilder;

/// The card of one of the player's characters in the character setting: rank, rank gauge, school label and the
/// figure's picture in its costume. The select list holds one card for each character; each slot holds a copy.
class CampChibiCharaMiniInfo : public BaseView {
  COMPONENT(CampChibiCharaMiniInfo, BaseView);

 public:
  /// Takes the record and loads the picture of its costume; `done` runs once, with or without a picture.
  void Setup(const Shared<CampChibiCharaManager::CampCharacterData>& data, const Ref<UIIconBuilder>& icons,
             Action<> done);
  /// A copy for a slot: the record and the picture of `card`, without the selection frames.
  void CopyFrom(const CampChibiCharaMiniInfo& card);
  void UpdateInfo(const Shared<tunora::CharacterDTO>& character);
  /// The icon of that costume instead of the one shown; `callback` runs in every case.
  void CostumeChange(const Ref<UIIconBuilder>& icons, const std::string& costumeCode, Action<> callback);
  void UpdateStatusFrame();
  /// A number of 1 or more marks the card as the batch's pick of that slot; below 1 unmarks it.
  void SetBatchSelectFrameActive(int number);
  /// What a tap on the card does; the select list sets it.
  void SetOnTap(Action<Ref<CampChibiCharaMiniInfo>> onTap) { m_OnTap = std::move(onTap); }
  void OnTap();

  std::string CharacterName() const;
  std::string SchoolName() const;
  std::string CharacterCode() const;
  Shared<tunora::CharacterMasterDTO> CharacterMasterDTO() const;
  const Shared<tunora::CharacterDTO>& CharacterDTO() const { return m_CharacterDTO; }
  const Shared<Texture>& ChibiCharaTexture() const { return m_ChibiCharaTexture; }
  /// The picture's name, for its large form.
  const std::string& IconName() const { return m_IconName; }
  bool IsRemoveChara() const { return m_IsRemoveChara; }
  void SetIsRemoveChara(bool value) { m_IsRemoveChara = value; }
  bool IsSelectedChara() const { return m_IsSelectedChara; }
  void SetIsSelectedChara(bool value) { m_IsSelectedChara = value; }
  bool IsBatchSelectedChara() const { return m_IsBatchSelectedChara; }
  int SelectedIndex() const { return m_SelectedIndex; }
  void SetSelectedIndex(int index) { m_SelectedIndex = index; }
  const Ref<GameObject>& SelectFrames() const { return m_SelectFrames; }
  const Ref<Image>& SchoolLabel() const { return m_SchoolLabel; }
  bool CostumeChangeEnable() const { return m_CostumeChangeEnable; }

 private:
  void SetTrustGaugeValue();
  void ShowIcon(const Ref<UIIconBuilder>& icons, const std::string& iconName, Action<> done);

  bool m_IsRemoveChara = false;
  bool m_IsSelectedChara = false;
  bool m_IsBatchSelectedChara = false;
  int m_SelectedIndex = -1;
  Ref<GameObject> m_SelectFrames;
  Ref<GameObject> m_RemoveFrame;
  Ref<GameObject> m_SelectedFrame;
  Ref<GameObject> m_BatchSelectFrame;
  Ref<Text> m_BatchSelectIndex;
  Ref<GameObject> m_TrustGauge;
  Ref<Text> m_ChibiCharaRank;
  Ref<Image> m_SchoolLabel;
  Ref<GameObject> m_IconNode;
  Shared<Texture> m_ChibiCharaTexture;
  Shared<tunora::CharacterDTO> m_CharacterDTO;
  Ref<Button> m_ContentButton;
  bool m_CostumeChangeEnable = false;
  std::string m_IconName;
  Action<Ref<CampChibiCharaMiniInfo>> m_OnTap;
};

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

/// One of the ten slots of the character setting: locked (with the rank that opens it) or open, and then empty or
/// holding its own copy of a card, with buttons to choose its character, see the character and change its costume.
class ChibiCharaSettingContent : public BaseView {
  COMPONENT(ChibiCharaSettingContent, BaseView);

 public:
  void Initialize(const CampCharacterSlots& slots, int contentIndex);
  void SetupLockStatus(bool isLock, int unlockRank);
  void SetupContent(int idx, const Ref<CampChibiCharaMiniInfo>& card, bool isCostumeChange);
  void Remove();
  void UpdateContent();
  const Ref<CampChibiCharaMiniInfo>& GetInfo() const { return m_MiniInfo; }
  bool IsExistsCharacterData(const std::string& code) const;

  int ContentIndex() const { return m_ContentIndex; }
  int UnlockRank() const { return m_UnlockRank; }
  bool LockedContent() const { return m_LockedContent; }
  bool IsCostumeChangeMasked() const;

  // Bound to buttons.
  void OnSelect();
  void OnInfomation();
  void OnCostumeChange();

 private:
  CampCharacterSlots m_slots;
  Ref<GameObject> m_MiniInfoNode;
  Ref<GameObject> m_EnableContent;
  Ref<GameObject> m_DisableContent;
  Ref<Text> m_LockText;
  Ref<GameObject> m_CostumeChangeMask;
  int m_ContentIndex = 0;
  int m_UnlockRank = 0;
  bool m_LockedContent = false;
  Ref<CampChibiCharaMiniInfo> m_MiniInfo;
};

/// The row of ten slots. Slots open up to the player's rank's figure maximum; their figures fill them from the first
/// one without gaps.
class CampChibiCharaSetting : public BaseView {
  COMPONENT(CampChibiCharaSetting, BaseView);

 public:
  static constexpr int SLOT_NUM = 10;

  void Initialize(CampCharacterSlots slots, int maximum, const std::vector<std::string>& codes,
                  const std::vector<std::string>& placedCodes);
  void SetupContent(int index, const std::string& code, bool isCostumeChange);
  /// Empties that slot, or the current one when the index is below 0.
  void RemoveContent(int index);
  /// Sets that character's first slot up again; a slot that shows it already keeps its card.
  void SetupContents(const std::string& code);
  void UpdateContents();
  Ref<CampChibiCharaMiniInfo> GetCurrentContentInfo() const;
  void ResetCurrentContentIndexToEmptySlot();
  /// The figures keep their order and fill the slots from the first one.
  void LeftJustified();

  int CurrentContentIndex() const { return m_CurrentContentIndex; }
  void SetCurrentContentIndex(int index) { m_CurrentContentIndex = index; }
  const std::vector<Ref<ChibiCharaSettingContent>>& ChibiCharaSettingContents() const {
    return m_ChibiCharaSettingContents;
  }

 private:
  CampCharacterSlots m_slots;
  Ref<ChibiCharaSettingContent> m_BaseSettingContent;
  std::vector<Ref<ChibiCharaSettingContent>> m_ChibiCharaSettingContents;
  Ref<GameObject> m_ContentParent;
  int m_CurrentContentIndex = -1;
  /// The player rank shown on each slot while it is locked; the scene gives the ranks of its own rank table.
  std::vector<int> m_UnlockRanks{1, 1, 1, 1, 1, 20, 40, 60, 80, 100};
};

/// What the confirmation, the warning and the information about a character show: name, school, large picture, rank
/// and rank gauge.
class CampChibiCharaDetailPopup : public BaseView {
  COMPONENT(CampChibiCharaDetailPopup, BaseView);

 public:
  void SetIcons(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  void OpenPopUp();
  void ClosePopUp();
  bool IsActive() const;

 protected:
  void FillDetails(const CampChibiCharaMiniInfo& card);

  Ref<PopUpController> m_PopupController;
  Ref<UIIconBuilder> m_icons;

 private:
  Ref<GameObject> m_IconNode;
  Ref<Text> m_CharacterName;
  Ref<Text> m_SchoolName;
  Ref<Text> m_CharacterLevel_Text;
  Ref<Text> m_CharacterLevel_Star;
  Ref<GameObject> m_TrustLevelGauge;
  Ref<Text> m_TrustLevelText;
  Ref<UIIcon> m_ChibiCharaIcon;
};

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

  bool RemoveCheck() const { return m_RemoveCheck; }

 private:
  Setting m_setting;
  Ref<Text> m_CheckText;
  bool m_RemoveCheck = false;
  Ref<CampChibiCharaMiniInfo> m_TargetChibiCharaInfo;
};

/// Says that the character lives in another slot already.
class CampCharacterSelectWarningPopup : public CampChibiCharaDetailPopup {
  COMPONENT(CampCharacterSelectWarningPopup, CampChibiCharaDetailPopup);

 public:
  void Initialize(Ref<UIIconBuilder> icons) { SetIcons(std::move(icons)); }
  void WarningWindowSetup(const Ref<CampChibiCharaMiniInfo>& card) { FillDetails(*card); }
};

/// A slot's character, in more detail.
class CampChibiCharaInfoPopup : public CampChibiCharaDetailPopup {
  COMPONENT(CampChibiCharaInfoPopup, CampChibiCharaDetailPopup);

 public:
  void InfomationWindowSetup(const Ref<CampChibiCharaMiniInfo>& card) { FillDetails(*card); }
};

/// The grid of cards of every owned character, opened for one slot, or for several at once in batch mode.
class CampCharacterSelectPopup : public BaseView {
  COMPONENT(CampCharacterSelectPopup, BaseView);

 public:
  static constexpr int COLUMNS = 5;

  /// What the setting hands its select list: the slots that a batch fills, and the warning and the question that a
  /// tapped card opens.
  struct Setting {
    CampSlotRow slots;
    Action<Ref<CampChibiCharaMiniInfo>> warn;
    Action<Ref<CampChibiCharaMiniInfo>> ask;
  };
  void Initialize(Setting setting, const std::vector<Ref<CampChibiCharaMiniInfo>>& cards,
                  const std::vector<std::string>& placedCodes);
  /// Marks the cards of that code as the figure of the slot being edited.
  void SetCurrentCharacter(const std::string& code);
  void SetSelectedCharacter();
  void RefreshBatchSelectContent();
  /// Places the numbered cards; false, with the alert, when none is numbered.
  bool BatchSelectSwitch();
  void OpenPopUp();
  void ClosePopUp();
  bool IsActive() const;
  void AddUnlockSlotNum() { ++m_OpenSlotCount; }
  void SetAlart();

  bool BatchSelectMode() const { return m_IsBatchSelectMode; }
  void SetBatchSelectMode(bool batch);
  int OpenSlotCount() const { return m_OpenSlotCount; }
  const std::vector<Ref<CampChibiCharaMiniInfo>>& SelectMiniInfoList() const { return m_SelectMiniInfoList; }
  const std::vector<Ref<CampChibiCharaMiniInfo>>& BatchSelectedInfos() const { return m_BatchSelectedInfos; }
  void ClearBatchSelectedInfos() { m_BatchSelectedInfos.clear(); }

 private:
  void OnTapCard(const Ref<CampChibiCharaMiniInfo>& card);
  void OnTapCardBatch(const Ref<CampChibiCharaMiniInfo>& card);
  Task ShowAlart();

  Setting m_setting;
  Ref<PopUpController> m_PopupController;
  int m_OpenSlotCount = 0;
  Ref<GameObject> m_SelectContent;
  Ref<GameObject> m_SingleSelectButton;
  Ref<GameObject> m_BatchSelectButton;
  Ref<GameObject> m_BatchSelectModal;
  Ref<CampSetAlart> m_SetAlart;
  std::vector<Ref<CampChibiCharaMiniInfo>> m_SelectMiniInfoList;
  std::vector<Ref<CampChibiCharaMiniInfo>> m_BatchSelectedInfos;
  bool m_IsBatchSelectMode = false;
  TaskHandle m_AlartTask;
};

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
  bool IsChibiCharaInfoActive() const;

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
  /// From the start of an opening until the picker is up.
  bool IsCostumeChangeOpening() const { return m_IsCostumeOpening; }
  void SetupCostume(const CostumeDialog::CostumeDataPack& pack, const std::string& selectedCostumeCode,
                    Action<Shared<CostumeMasterDTO>> costumeChosen, int64_t serverTime);
  void AddCostumeChangeChibiChara(const Ref<ChibiCharaBase>& figure);
  void DeleteCostumeChangeChibiChara();
  /// The card and the current slot show the character in that costume.
  void ChangeIconCostume(const std::string& characterCode, const std::string& costumeCode);

  Ref<CampChibiCharaSetting> ChibiCharaSetting() const { return m_ChibiCharaSetting; }
  Ref<CampCharacterSelectPopup> CharacterSelectPopup() const { return m_CharacterSelectPopup; }
  Ref<CampCharacterSelectCheckPopup> CharacterSelectCheckPopup() const { return m_CharacterSelectCheckPopup; }
  Ref<CampCharacterSelectWarningPopup> CharacterSelectWarningPopup() const { return m_CharacterSelectWarningPopup; }
  Ref<CampChibiCharaInfoPopup> ChibiCharaInfoPopup() const { return m_CampChibiCharaInfoPopup; }
  Ref<CostumeDialog> CostumeDialogInstance() const { return m_CostumeDialogInstance; }
  Ref<ScrollRect2Button> ScrollRect() const { return m_ScrollRect; }
  Vec2 ContentSize() const { return m_ContentSize; }
  Vec2 ContentSpace() const { return m_ContentSpace; }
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
