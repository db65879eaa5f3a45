#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class Slide;

/// The buttons of the game shop top. The shops that are scenes of their own are asked for by view events, which the
/// scene answers; the gem shop and the auto tickets open over the page.
class GameShopManager : public UIBasePage {
  COMPONENT(GameShopManager, UIBasePage);

 public:
  static constexpr ViewEvent<> ItemShopEvent{"ItemShop"};
  static constexpr ViewEvent<> ChibiCostumeShopEvent{"ChibiCostumeShop"};
  static constexpr ViewEvent<> Live2DCostumeShopEvent{"Live2DCostumeShop"};
  static constexpr ViewEvent<> MusicShopEvent{"MusicShop"};
  static constexpr ViewEvent<> ItemPackShopEvent{"ItemPackShop"};
  static constexpr ViewEvent<> FanClubEvent{"FanClub"};

  /// Lights the marks of the shops that sell something unseen.
  void SetData();
  void OutPage();
  void InPage();

  void onPulseGemShop();
  void onTicketShop();
  void onItemShop() { Enter(ItemShopEvent); }
  void onChibiCostumeShop() { Enter(ChibiCostumeShopEvent); }
  void onLive2DCostumeShop() { Enter(Live2DCostumeShopEvent); }
  void onMusicShop() { Enter(MusicShopEvent); }
  void onItemPackShop() { Enter(ItemPackShopEvent); }
  void onFanClub() { Enter(FanClubEvent); }

 private:
  void OnStart() override;
  void Enter(ViewEvent<> shopEvent);
  void UpdateGemMarks();

  Ref<Slide> m_Slide;
  Ref<GameObject> m_ItemShopNew;
  Ref<GameObject> m_ChibiCharaCostumeShopNew;
  Ref<GameObject> m_Live2dCostumeShopNew;
  Ref<GameObject> m_MusicShopNew;
  Ref<GameObject> m_ItemPackNew;
  Ref<GameObject> m_PulseGemShopSale;
  Ref<GameObject> m_PulseGemShopBonus;
};

}  // namespace tunora
