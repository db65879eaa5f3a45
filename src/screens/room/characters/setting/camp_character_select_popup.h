#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "screens/room/characters/setting/camp_character_slots.h"
#include "screens/room/characters/setting/camp_chibi_chara_mini_info.h"

namespace tunora {

class CampSetAlart;
class PopUpController;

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
  /// Shows every card's frames as its marks stand.
  void SetSelectedCharacter();
  void RefreshBatchSelectContent();
  /// Places the numbered cards; false, with the alert, when none is numbered.
  bool BatchSelectSwitch();
  void OpenPopUp();
  void ClosePopUp();
  bool IsActive() const;
  void AddUnlockSlotNum() { ++m_OpenSlotCount; }
  void SetAlart();

  void SetBatchSelectMode(bool batch);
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

}  // namespace tunora
