#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace tunora {

class AutoSettingManager;
class MusicSelectProxy;

/// The order page's auto play: the switch with its free plays and tickets, the balloon over the challenge button
/// while it is on, and the button's face.
class OrderAutoPlay : public UIBasePage {
  COMPONENT(OrderAutoPlay, UIBasePage);

 public:
  /// Hides the switch during the tutorial and when the song list offers no auto play. Tells the scene of the tickets
  /// held after each exchange, with UpdateHaveAutoTicket.
  void Setup(MusicSelectProxy& proxy, bool isDuringTutorial);
  /// The tickets held, as the scene knows them.
  void SetHaveAutoTicket(int count) { m_HaveAutoTicket = count; }

  bool IsAutoMode() const;
  /// Whether the play is paid with a ticket.
  bool UseAutoTicket() const;
  /// The play is to be automatic, has no free play left, and no ticket to pay with.
  bool LacksTicket() const;
  void OpenTicketShop();
  /// Tells once that tickets are used now.
  void CheckNoticeUseTicket();

 private:
  void UpdateAutoDisplay();

  Ref<AutoSettingManager> m_autoSetting;
  Ref<GameObject> m_AutoBalloon;
  Ref<Image> m_playButtonImage;
  Shared<Sprite> m_autoPlaySprite;
  Shared<Sprite> m_playSprite;

  MusicSelectProxy* m_proxy = nullptr;
  int m_HaveAutoTicket = 0;
};

}  // namespace tunora
