/*
 * Declares the global menu's buttons and the events they send. Each click handler passes on one
 * event and leaves the outcome to whoever has registered for it, which for this menu is
 * MenuManager. The marks go the other way: MenuManager fills them in and SetUp shows them.
 */
#pragma once

#include "foundation/scene_name/scene_name.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {

/// The global menu's view events.
namespace MenuManagerEvent {
// The only one with a payload: the button's action names the scene to go to.
inline constexpr ViewEvent<SceneName> ChangeScene{"ChangeScene"};
// Carries no scene; MenuManager supplies SceneName::ItemBox itself.
inline constexpr ViewEvent<> MoveItemBox{"MoveItemBox"};
// The string differs from the constant's name, which matters when searching for it.
inline constexpr ViewEvent<> ConfirmBackTitle{"ConfirmTitleBack"};
// Sent by the support button. MenuManager asks first, and on OK opens the inquiry page.
inline constexpr ViewEvent<> ConfirmCloseApp{"ConfirmCloseApp"};
// In spite of its name this leads to a change of scene, as the Move events do, while the other
// Show events open a page.
inline constexpr ViewEvent<> ShowGameShop{"ShowGameShop"};
inline constexpr ViewEvent<> ShowInheritanceSetting{"ShowInheritanceSetting"};
inline constexpr ViewEvent<> ShowHelp{"ShowHelp"};
inline constexpr ViewEvent<> ShowSystemSetting{"ShowSystemSetting"};
inline constexpr ViewEvent<> ShowGameSetting{"ShowGameSetting"};
inline constexpr ViewEvent<> MoveFriend{"MoveFriend"};
inline constexpr ViewEvent<> MoveProfile{"MoveProfile"};
}  // namespace MenuManagerEvent

/// The buttons of the global menu, with their marks.
class MenuDialog : public BaseDialog {
  COMPONENT(MenuDialog, BaseDialog);

 public:
  // The tiles that a lesson points at.
  Ref<GameObject> GameButton() const { return m_GameButton; }
  Ref<GameObject> CardButton() const { return m_CardButton; }
  Ref<GameObject> CharacterButton() const { return m_CharacterButton; }
  Ref<GameObject> StoryButton() const { return m_StoryButton; }
  Ref<GameObject> RoomButton() const { return m_RoomButton; }
  // Marks are off by default, so one that isn't filled in hides its label. MenuManager names the
  // fields in an initializer, which C++ accepts only in the order of their declaration; keep both
  // in step when adding or moving one.
  struct Marks {
    bool music = false;
    bool room = false;
    bool character = false;
    bool card = false;
    bool story = false;
    // Plural because friend is a C++ keyword.
    bool friends = false;
    bool shop = false;
    bool shopSale = false;
    bool shopBonus = false;
  };

  /// A sale hides the bonus.
  void SetUp(const Marks& marks);

 private:
  void OnClickSceneButton(SceneName sceneName) { DispatchViewEvent(MenuManagerEvent::ChangeScene, sceneName); }
  void OnClickShop() { DispatchViewEvent(MenuManagerEvent::ShowGameShop); }
  void OnClickItemBox() { DispatchViewEvent(MenuManagerEvent::MoveItemBox); }
  void OnClickSystemSetting() { DispatchViewEvent(MenuManagerEvent::ShowSystemSetting); }
  void OnClickGameSetting() { DispatchViewEvent(MenuManagerEvent::ShowGameSetting); }
  void OnClickInheritanceSetting() { DispatchViewEvent(MenuManagerEvent::ShowInheritanceSetting); }
  void OnClickBackToTitle() { DispatchViewEvent(MenuManagerEvent::ConfirmBackTitle); }
  void OnClickSupport() { DispatchViewEvent(MenuManagerEvent::ConfirmCloseApp); }
  void OnClickHelp() { DispatchViewEvent(MenuManagerEvent::ShowHelp); }
  void OnClickFriend() { DispatchViewEvent(MenuManagerEvent::MoveFriend); }
  void OnClickProfile() { DispatchViewEvent(MenuManagerEvent::MoveProfile); }

  Ref<GameObject> m_MusicNewLabel;
  Ref<GameObject> m_RoomNewLabel;
  Ref<GameObject> m_CharacterNewLabel;
  // Handed out by the getters above only to be pointed at; clicks arrive through the actions.
  Ref<GameObject> m_GameButton;
  Ref<GameObject> m_CardButton;
  Ref<GameObject> m_CharacterButton;
  Ref<GameObject> m_StoryButton;
  Ref<GameObject> m_RoomButton;
  Ref<GameObject> m_CardNewLabel;
  Ref<GameObject> m_StoryNewLabel;
  Ref<GameObject> m_FriendNewLabel;
  Ref<GameObject> m_ShopNewLabel;
  Ref<GameObject> m_ShopSaleLabel;
  Ref<GameObject> m_ShopBonusLabel;
};

}  // namespace tunora
