#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "screens/shop/song_purchase/music_shop_purchase_check.h"

namespace tunora {

struct GameShopBuyVO;
class GameShopDTO;
class GameShopListDTO;
class MusicShopList;
class MusicShopListItem;
class Slide;

/// The song shop's page: the list, the purchase check, the intros and the purchases themselves.
class MusicShopManager : public UIBasePage {
  COMPONENT(MusicShopManager, UIBasePage);

 public:
  /// With the BuyType and the Shared<ShopProductMasterDTO>.
  static constexpr ViewEvent<MusicShopPurchaseCheck::BuyType, Shared<ShopProductMasterDTO>> OpenPurchaseCheck{
      "OpenPurchaseCheck"};
  /// With the Ref<MusicShopListItem> whose button was tapped.
  static constexpr ViewEvent<Ref<MusicShopListItem>> PlayMusicIntro{"PlayMusicIntro"};
  static constexpr ViewEvent<> FinishedMusicIntro{"FinishedMusicIntro"};

  /// With no products the page says so, and stays without its handlers.
  Task Init(std::vector<Shared<GameShopListDTO>> products);
  void OnRightOut() { SlideOut(); }
  /// Back to the scene's music, and no entry playing.
  void StopIntro();

 private:
  void OnStart() override;
  void SlideOut();
  void OpenPurchaseCheckPopup(MusicShopPurchaseCheck::BuyType type, const Shared<ShopProductMasterDTO>& product);
  Task BuyMusic(GameShopBuyVO purchase);
  void OnBought(const std::string& code, const Shared<GameShopDTO>& answer);
  void Go2MusicSelect(const std::string& code);
  Task ChangeToMusicSelectAfterFade();
  void OnPlayMusic(const Ref<MusicShopListItem>& item);
  void PlayIntro(const Ref<MusicShopListItem>& item);
  Task ShowPulseGemShop(Action<Shared<UserDTO>> onPurchased, Action<> onClosed);
  void PlaySceneMusic();
  void ForgetPlaying();

  Ref<MusicShopList> m_MusicShopList;
  Ref<MusicShopPurchaseCheck> m_MusicShopPurchaseCheck;
  Ref<Slide> m_slider;
  std::vector<Shared<GameShopListDTO>> m_GameShopListDTOs;
  Ref<MusicShopListItem> m_MusicShopListItem;
  // Taken back by its answer, or by the page's end when the scene is left before that comes.
  LoadingViewHold m_introLoading;
};

}  // namespace tunora
