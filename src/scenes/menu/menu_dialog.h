#pragma once

#include "foundation/scene_name/scene_name.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

/// The global menu's view events.
namespace MenuManagerEvent {
inline constexpr char ChangeScene[] = "ChangeScene";
inline constexpr char MoveItemBox[] = "MoveItemBox";
inline constexpr char ConfirmBackTitle[] = "ConfirmTitleBack";
inline constexpr char ConfirmCloseApp[] = "ConfirmCloseApp";
inline constexpr char ShowGameShop[] = "ShowGameShop";
inline constexpr char ShowInheritanceSetting[] = "ShowInheritanceSetting";
inline constexpr char ShowHelp[] = "ShowHelp";
inline constexpr char ShowSystemSetting[] = "ShowSystemSetting";
inline constexpr char ShowGameSetting[] = "ShowGameSetting";
inline constexpr char MoveFriend[] = "MoveFriend";
inline constexpr char MoveProfile[] = "MoveProfile";
}  // namespace MenuManagerEvent

/// The buttons of the global menu, with their marks.
class MenuDialog : public BaseDialog {
  COMPONENT(MenuDialog, BaseDialog);

 public:
  /// The characters' tile, for a lesson to point at.
  Ref<GameObject> CharacterButton() const { return m_CharacterButton; }
  struct Marks {
    bool music = false;
    bool room = false;
    bool character = false;
    bool card = false;
    bool story = false;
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
  Ref<GameObject> m_CharacterButton;
  Ref<GameObject> m_CardNewLabel;
  Ref<GameObject> m_StoryNewLabel;
  Ref<GameObject> m_FriendNewLabel;
  Ref<GameObject> m_ShopNewLabel;
  Ref<GameObject> m_ShopSaleLabel;
  Ref<GameObject> m_ShopBonusLabel;
};

}  // namespace tunora
