#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/audio/delta_timer.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
}

namespace tunora {

class GameShopDTO;
class GameShopListDTO;
class ShopProductMasterDTO;
class UserDTO;

/// One song for sale: its jacket, marks and prices, and a button that plays its intro with a bar of its progress.
class MusicShopListItem : public BaseView {
  COMPONENT(MusicShopListItem, BaseView);

 public:
  /// By currency: Solbrite coins, gold, gems.
  using Prices = std::array<int, 3>;
  using BuyCallbacks = std::array<Action<>, 3>;

  void SetData(const UserDTO& user, const Shared<GameShopListDTO>& product, int64_t serverTime);
  void SetUserData(const UserDTO& user, int64_t serverTime);
  void SetUp(BuyCallbacks callbacks);
  /// Coins and gold can be paid only when there are enough of them; gems always, as the gem shop makes up a lack.
  void UpdatePriceButton();
  void OnPlayMusic();
  void PlayButtonAnimation(float seconds);
  void CancelButtonAnimation();
  std::string ProductCode() const;

  bool IsPlayingMusic() const { return m_IsPlayingMusic; }
  void SetPlayingMusic(bool isPlaying) { m_IsPlayingMusic = isPlaying; }
  /// The name of the song's music.
  std::string SongName() const;
  void UpdateIcons();

 private:
  void OnUpdate() override;
  Prices PricesOf() const;

  Ref<engine::RawImage> m_MusicImage;
  std::vector<Ref<GameObject>> m_MusicFeelTypes;
  std::vector<Ref<GameObject>> m_MusicSingerTypes;
  Ref<Text> m_MusicTitle;
  Ref<Text> m_Singer;
  Ref<GameObject> m_newIcon;
  std::vector<Ref<Button>> m_buyButton;
  std::vector<Ref<Text>> m_buyButtonText;
  Ref<GameObject> m_PlayingIcon;
  Ref<GameObject> m_PlayIcon;
  Ref<Transform> m_PlayBg;

  Shared<GameShopListDTO> m_gameShopListDTO;
  bool m_IsPlayingMusic = false;
  DeltaTimer m_timer;
  int64_t m_serverTime = 0;
  Prices myCurrency{};
};

/// The songs that the player may still buy, highest order first.
class MusicShopList : public UIBasePage {
  COMPONENT(MusicShopList, UIBasePage);

 public:
  Task Init(std::vector<Shared<GameShopListDTO>> products);
  /// After a purchase: the bought song leaves, and the others show the new funds.
  void UpdateListItemData(const std::string& boughtCode);
  void CheckMusicShopList();
  const std::vector<Ref<MusicShopListItem>>& Items() const { return m_MusicShopListItems; }

 private:
  MusicShopListItem::BuyCallbacks GetBuyButtonFunc(const Shared<ShopProductMasterDTO>& product);
  PackPaths GetJacketAssetBundleNames() const;
  void DeleteBuyItem(size_t index);

  Ref<ScrollView> m_MusicList;
  Ref<MusicShopListItem> m_ListItem;
  Ref<GameObject> m_NothingBuyItemBg;
  std::vector<Shared<GameShopListDTO>> m_gameShopListDTO;
  std::vector<Ref<MusicShopListItem>> m_MusicShopListItems;
};

}  // namespace tunora
