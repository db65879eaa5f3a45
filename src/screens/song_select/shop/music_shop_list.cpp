/*
 * Lists the songs for sale, each with its jacket, prices, buy buttons and a button that plays the
 * intro. Init sorts the products, waits for the jacket packs and clones one item per song not yet
 * received; each item gets SetData before SetUp. Clicks leave the list as view events named by
 * MusicShopManager. After a purchase, UpdateListItemData drops the bought item and gives the
 * others the new balances. Prices, balances, buttons and callbacks share one index order: coins,
 * gold, gems.
 */
#include "screens/song_select/shop/music_shop_list.h"

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_profile_master_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "screens/shop/song_purchase/music_shop_purchase_check.h"
#include "screens/song_select/shop/music_shop_manager.h"

namespace tunora {
namespace {

using BuyType = MusicShopPurchaseCheck::BuyType;

// UpdatePriceButton ends its loop before this index, so BuyType has to number the currencies in
// the order of Prices, gems last.
constexpr size_t GEMS = static_cast<size_t>(BuyType::USE_PULSE_GEM);

/// A mark for each type from 1: the n-th shows type n.
template <class Type>
void ShowMark(const std::vector<Ref<GameObject>>& marks, Type type) {
  // Type 3 shows marks[2]. Type 0 gives -1, and a type beyond the list gives an index that no mark
  // has, so both hide every mark.
  const int index = static_cast<int>(type) - 1;
  for (int i = 0; i < static_cast<int>(marks.size()); ++i) marks[static_cast<size_t>(i)]->SetActive(i == index);
}

}  // namespace

DESCRIBE(MusicShopListItem) {
  REQUIRED_FIELDS(m_MusicImage, m_MusicFeelTypes, m_MusicSingerTypes, m_MusicTitle, m_Singer, m_newIcon, m_buyButton,
                  m_buyButtonText, m_PlayingIcon, m_PlayIcon, m_PlayBg);
  ACTIONS(OnPlayMusic);
}

void MusicShopListItem::SetData(const UserDTO& user, const Shared<GameShopListDTO>& product, int64_t serverTime) {
  m_gameShopListDTO = product;
  SetUserData(user, serverTime);
}

void MusicShopListItem::SetUserData(const UserDTO& user, int64_t serverTime) {
  myCurrency = {user.SolbriteCoin(), user.Gold(), user.PulseGemNum()};
  m_serverTime = serverTime;
}

MusicShopListItem::Prices MusicShopListItem::PricesOf() const {
  const ShopProductMasterDTO& product = *m_gameShopListDTO->ShopProductMaster();
  return {product.BuySolbriteCoinPrice(), product.BuyGoldPrice(), product.BuyPulseGemPrice()};
}

std::string MusicShopListItem::SongName() const {
  const auto song = m_gameShopListDTO->ShopProductMaster()->MusicProfileMaster();
  return song ? song->FileName() : "";
}

std::string MusicShopListItem::ProductCode() const { return m_gameShopListDTO->ShopProductMaster()->Code(); }

// Needs SetData first and a product with a song, as the song is used untested; Init skips products
// without one. Callbacks are moved into their buttons, and those of currencies with price 0 are
// dropped.
void MusicShopListItem::SetUp(BuyCallbacks callbacks) {
  if (m_gameShopListDTO->Received()) SetActive(false);
  const ShopProductMasterDTO& product = *m_gameShopListDTO->ShopProductMaster();
  const Shared<MusicProfileMasterDTO> song = product.MusicProfileMaster();
  if (m_MusicTitle) m_MusicTitle->SetText(song->Title());
  if (m_Singer) m_Singer->SetText(song->ArtistName());
  ShowMark(m_MusicFeelTypes, song->FeelType());
  ShowMark(m_MusicSingerTypes, song->SingerType());

  const Prices prices = PricesOf();
  for (size_t i = 0; i < prices.size(); ++i) {
    m_buyButton[i]->SetActive(prices[i] != 0);
    if (prices[i] == 0) continue;
    // Removes earlier handlers, so that after a second SetUp one click does not open the purchase
    // check twice.
    m_buyButton[i]->OnClick().RemoveAll();
    m_buyButton[i]->OnClick().Add(std::move(callbacks[i]));
    m_buyButtonText[i]->SetText(Format("{0:#,0}", prices[i]));
  }
  UpdatePriceButton();
  UpdateIcons();

  m_MusicImage->SetTexture(nullptr);
  LoadAssetAsync<Texture>(song->MiddleJacketTextureName(),
                          [this](Shared<Texture> texture) { m_MusicImage->SetTexture(std::move(texture)); });
  // Both ends count: with a window from 100 to 200 the icon shows at 100 and at 200, but not at
  // 201. A later SetUserData changes the time without updating the icon.
  m_newIcon->SetActive(product.NewStartTime().UnixSeconds() <= m_serverTime &&
                       m_serverTime <= product.NewEndTime().UnixSeconds());
}

// With a price of 300, a balance of 300 enables the button and 299 disables it. Gems are outside
// the loop, so a low gem balance does not lock their button.
void MusicShopListItem::UpdatePriceButton() {
  const Prices prices = PricesOf();
  for (size_t i = 0; i < GEMS; ++i) {
    if (prices[i] != 0) m_buyButton[i]->SetInteractable(myCurrency[i] >= prices[i]);
  }
}

void MusicShopListItem::UpdateIcons() {
  m_PlayIcon->SetActive(!m_IsPlayingMusic);
  m_PlayingIcon->SetActive(m_IsPlayingMusic);
}

// Flips the state and reports it; the icons and the bar follow when PlayButtonAnimation is called.
void MusicShopListItem::OnPlayMusic() {
  m_IsPlayingMusic = !m_IsPlayingMusic;
  DispatchViewEvent(MusicShopManager::PlayMusicIntro, Ref<MusicShopListItem>(this));
}

void MusicShopListItem::OnUpdate() { m_timer.Update(Time::Delta()); }

// Reads m_IsPlayingMusic, so the state has to be set before the call. While playing, a length of 0
// or less updates the icons but starts no timer.
void MusicShopListItem::PlayButtonAnimation(float seconds) {
  UpdateIcons();
  if (!m_IsPlayingMusic) return CancelButtonAnimation();
  if (seconds <= 0) return;
  const auto show = [this](float part) { m_PlayBg->SetLocalScale({std::min(part, 1.0f), 1, 1}); };
  m_timer.Play(seconds, Bind(this, show), Bind(this, [this] {
                 m_PlayBg->SetLocalScale({1, 1, 1});
                 DispatchViewEvent(MusicShopManager::FinishedMusicIntro);
               }));
}

void MusicShopListItem::CancelButtonAnimation() {
  // The timer stops first; left running, its next update would widen the bar again.
  m_timer.Cancel();
  m_PlayBg->SetLocalScale({0, 1, 1});
}

DESCRIBE(MusicShopList) { REQUIRED_FIELDS(m_MusicList, m_ListItem, m_NothingBuyItemBg); }

Task MusicShopList::Init(std::vector<Shared<GameShopListDTO>> products) {
  m_gameShopListDTO = std::move(products);
  // Highest OrderIndex first, equal ones in the order they came: 5, 9, 5 becomes 9, 5, 5.
  std::ranges::stable_sort(m_gameShopListDTO, std::greater{},
                           [](const auto& entry) { return entry->ShopProductMaster()->OrderIndex(); });
  co_await RequestPreload(GetJacketAssetBundleNames());

  // Read after the wait for the packs, so balances and time are those of the moment the items are
  // built.
  const UserDTO& user = *GetProxy<UserProxy>().LoginInfo()->User();
  const int64_t now = GetProxy<GameShopProxy>().CurrentServerTime();
  for (const auto& entry : m_gameShopListDTO) {
    if (entry->Received() || !entry->ShopProductMaster()->MusicProfileMaster()) continue;
    const auto item = m_MusicShopListItems.emplace_back(Clone(m_ListItem, &m_MusicList->Content()->Owner()));
    item->Owner().SetName(entry->ShopProductMaster()->Code());
    item->SetActive(true);
    item->SetData(user, entry, now);
    item->SetUp(GetBuyButtonFunc(entry->ShopProductMaster()));
  }
  CheckMusicShopList();
}

PackPaths MusicShopList::GetJacketAssetBundleNames() const {
  PackPaths packs;
  for (const auto& entry : m_gameShopListDTO) {
    if (const auto song = entry->ShopProductMaster()->MusicProfileMaster())
      packs.push_back(song->JacketAssetBundleName());
  }
  return packs;
}

MusicShopListItem::BuyCallbacks MusicShopList::GetBuyButtonFunc(const Shared<ShopProductMasterDTO>& product) {
  const auto open = [this, product](BuyType type) {
    return Bind(this, [this, product, type] { DispatchViewEvent(MusicShopManager::OpenPurchaseCheck, type, product); });
  };
  return {open(BuyType::USE_SOLBRITE_COIN), open(BuyType::USE_GOLD), open(BuyType::USE_PULSE_GEM)};
}

void MusicShopList::CheckMusicShopList() { m_NothingBuyItemBg->SetActive(m_MusicShopListItems.empty()); }

void MusicShopList::DeleteBuyItem(size_t index) {
  // Destroy comes before erase, which drops the list's Ref to the item.
  m_MusicShopListItems[index]->Owner().Destroy();
  m_MusicShopListItems.erase(m_MusicShopListItems.begin() + static_cast<std::ptrdiff_t>(index));
}

void MusicShopList::UpdateListItemData(const std::string& boughtCode) {
  const UserDTO& user = *GetProxy<UserProxy>().LoginInfo()->User();
  const int64_t now = GetProxy<GameShopProxy>().CurrentServerTime();
  // Runs from the end, since an erase shifts only items already visited. The test comes before the
  // decrement, so with three items the body sees 2, 1, 0 and an empty list is skipped.
  for (size_t i = m_MusicShopListItems.size(); i-- > 0;) {
    const Ref<MusicShopListItem>& item = m_MusicShopListItems[i];
    if (item->ProductCode() == boughtCode) {
      // The reference item points into the vector, so it must not be used after this call.
      DeleteBuyItem(i);
      continue;
    }
    item->SetUserData(user, now);
    item->UpdatePriceButton();
  }
  CheckMusicShopList();
}

}  // namespace tunora
