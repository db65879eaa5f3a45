#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

/// Says which object went into the storage.
class CampReceiptPopup : public BaseView {
  COMPONENT(CampReceiptPopup, BaseView);

 public:
  void Initialize(CampMenuStateSwitch switchState) { m_switchState = std::move(switchState); }
  void SetDiscription(const std::string& objectName);
  void SwitchCampMenuState(int type);

 private:
  Ref<Text> m_Discription;
  CampMenuStateSwitch m_switchState;
};

/// The question before everything placed goes into the storage, with three boxes: floor objects, wall objects, and
/// objects whose limited effect runs. With neither of the first two ticked there is nothing to put away.
class CampReceiptAllMenu : public BaseView {
  COMPONENT(CampReceiptAllMenu, BaseView);

 public:
  static constexpr int BOX_FLOOR = 0;
  static constexpr int BOX_WALL = 1;
  static constexpr int BOX_EFFECT = 2;

  void Open(Action<> yes, Action<> no);
  void Close();
  bool GetCheckBoxStatus(int index) const;
  void UpdateTotalUseNum(int count, int limit);
  void SwitchCheckBoxState(int index);
  void ExecuteYesFunc();
  void ExecuteNoFunc();

 protected:
  void OnCreate() override;

 private:
  void ShowCheckBox(size_t index, bool state);
  void UpateModal();

  /// What each tick box shows when ticked and when not: the floor, the wall and the effects.
  std::vector<Ref<GameObject>> m_CheckBoxOn;
  std::vector<Ref<GameObject>> m_CheckBoxOff;
  std::array<bool, 3> m_CheckBoxStatusList{};
  std::array<bool, 3> m_DefaulyStatusList{true, true, false};
  Ref<Button> m_YesButton;
  Ref<GameObject> m_YesModal;
  Ref<Button> m_NoButton;
  Action<> m_YesFunc;
  Action<> m_NoFunc;
  Ref<Text> m_TotalUseNum;
  Ref<Text> m_TotalUseLimit;
};

/// Asks before a new wallpaper goes up over objects that hang on the walls, which would come down.
class CampChangeWallSetAlart : public BaseView {
  COMPONENT(CampChangeWallSetAlart, BaseView);

 public:
  void SetUp(const std::string& name, Action<> yes, Action<> no);
  void OnYes();
  void OnNo();

 private:
  Ref<Text> m_Description;
  Action<> m_Yes;
  Action<> m_No;
};

}  // namespace tunora
