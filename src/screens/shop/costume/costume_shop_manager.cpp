/*
 * Loads the costume sets a shop sells, moves between the list page and the character page, and
 * carries a purchase from the confirmation to the refreshed pages. Init must come first: it
 * registers the view events through which the pages reach this manager, fetches the products and
 * preloads their art. Page changes, confirmations, purchases and the gem shop then go through
 * Start, which lets one run at a time. They share m_ProductList, grouped by category, and
 * m_PriceIcons. A purchase fetches the list again and hands it to both pages; a refused one
 * reloads the whole scene.
 */
#include "screens/shop/costume/costume_shop_manager.h"

#include "engine/graphics/image.h"
#include "foundation/async/answer.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/shop/costume/costume_confirm_popup.h"
#include "screens/shop/costume/costume_list.h"
#include "screens/shop/costume/costume_select.h"
#include "screens/shop/costume/costume_shop.h"
#include "screens/shop/gems/pg_shop_manager.h"
#include "server/master/master_proxy.h"
#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
DESCRIBE(CostumeShopManager) {
  REQUIRED_FIELDS(m_SchoolLabels, m_Slide, m_CostumeSelectPage, m_CharaSelectPage, m_ConfirPopup);
}

void CostumeShopManager::OnStart() {
  Super::OnStart();
  m_Slide->onRightIn(Bind(this, &Self::CheckShowCosGuide));
}

void CostumeShopManager::AddHandlers() {
  // Init can run more than once, and a second registration would make each event act twice.
  if (std::exchange(m_handlersAdded, true)) return;
  using Event = CostumeShopScene;
  AddViewEventHandler(Event::GotoCharaSelect, &Self::GotoCharaSelect);
  AddViewEventHandler(Event::ReturnCostumeSelect, [this] { ReturnCostumeSelect(); });
  AddViewEventHandler(Event::CreateCostumeIcon, &Self::CreateCostumeIcon);
  AddViewEventHandler(Event::ConfirPurchase, [this](const ConfirInfo& info) { Start(CoConfirPurchase(info)); });
  AddViewEventHandler(Event::PurchaseCostume, [this](const ConfirInfo& info) { Start(CoPurchase(info)); });
  AddViewEventHandler(Event::ShowPulseGemShop, [this](Action<Shared<UserDTO>> onPurchased, Action<> onClosed) {
    Start(CoShowPulseGemShop(std::move(onPurchased), std::move(onClosed)));
  });
  AddViewEventHandler(Event::SetPriceIcon, &Self::SetPriceIcon);
  AddViewEventHandler(Event::SetSchoolLabel, &Self::SetSchoolLabel);
}

void CostumeShopManager::Start(Task task) {
  // A request that comes while another runs is dropped, not queued. A second tap on the purchase
  // while CoPurchase waits for the server therefore sends no second order.
  if (m_running.IsRunning()) return;
  m_running = StartTask(std::move(task));
}

// The order matters: the packs are gathered from the fetched list, the icons are asked for after
// their packs are preloaded, and the list page is filled last, when products and icons are both
// there.
Task CostumeShopManager::Init() {
  AddHandlers();
  m_SelectPage = SelectPage::Costume;
  m_CharaSelectPage->SetActive(false);
  m_ConfirPopup->SetActive(false);
  co_await RequestCostumeList();

  PackPaths packs;
  std::vector<Shared<ItemMasterDTO>> priceItems;
  // Collects each pack name once and skips empty ones. It answers true just when the pack is new,
  // so a currency that recurs in many entries enters priceItems a single time.
  const auto gather = [&](const std::string& pack) {
    if (pack.empty() || std::ranges::find(packs, pack) != packs.end()) return false;
    packs.push_back(pack);
    return true;
  };
  for (const CostumeSet& set : m_ProductList) {
    if (set.category->CostumeMaster()) gather(set.category->CostumeMaster()->IconAssetBundlelName());
    for (const auto& entry : set.entries) {
      if (const auto costume = entry->ShopProductMaster()->CostumeMaster()) gather(costume->IconAssetBundlelName());
      for (const auto& currency : {entry->Currency1(), entry->Currency2()}) {
        if (!currency || !currency->ItemMaster()) continue;
        if (gather(currency->ItemMaster()->AssetBundleName())) priceItems.push_back(currency->ItemMaster());
      }
    }
  }
  gather(Guide::TexAssetBundleName(GuideKind()));
  co_await RequestPreload(packs);

  m_PriceIcons.clear();
  for (const auto& item : priceItems) {
    const auto icon = AssetAnswer<Sprite>(*this, item->TextureName(SizeType::SIZE_S));
    // A sprite that fails to load gets no entry in the map, and SetPriceIcon then finds nothing
    // for that item.
    if (const auto loaded = co_await icon; loaded && *loaded) m_PriceIcons[item->Code()] = *loaded;
  }
  m_CostumeSelectPage->Init(m_ProductList, ServerTime(), m_PriceIcons);
}

Task CostumeShopManager::RequestCostumeList() {
  GameShopProxy& proxy = GetProxy<GameShopProxy>();
  const auto shop = co_await proxy.RequestProductList(ShopType());
  // Leaves m_ProductList as it was, so callers go on with the previous list.
  if (!shop) co_return;  // the root has told the player
  CostumeProductMap products;
  for (const auto& entry : (*shop)->ShopListData()) {
    // Without a product master and its category an entry can't be put in a set, so it is left out.
    // The code below relies on each set having a category.
    if (!entry->ShopProductMaster() || !entry->ShopProductMaster()->ShopCategoryMaster()) continue;
    const Shared<ShopCategoryMasterDTO>& category = entry->ShopProductMaster()->ShopCategoryMaster();
    // Groups by category code in the order in which the server first names each category. Entries
    // of categories A, B, A give the set A with two entries, then B with one.
    const auto set =
        std::ranges::find(products, category->Code(), [](const CostumeSet& known) { return known.category->Code(); });
    if (set == products.end()) {
      products.push_back({category, {entry}});
    } else {
      set->entries.push_back(entry);
    }
  }
  m_ProductList = std::move(products);
}

// The pointer leads into m_ProductList and is good until RequestCostumeList replaces that list.
// Null when no set has the code.
const CostumeSet* CostumeShopManager::FindSet(const std::string& categoryCode) const {
  const auto set =
      std::ranges::find(m_ProductList, categoryCode, [](const CostumeSet& known) { return known.category->Code(); });
  return set == m_ProductList.end() ? nullptr : &*set;
}

void CostumeShopManager::GotoCharaSelect(const Shared<ShopCategoryMasterDTO>& category,
                                         const Shared<GameShopCurrencyDTO>& currency) {
  if (category) Start(CoCharaSelect(category, currency));
}

Task CostumeShopManager::CoCharaSelect(Shared<ShopCategoryMasterDTO> category, Shared<GameShopCurrencyDTO> currency) {
  const LoadingViewHold loading = HoldLoadingView();
  const CostumeSet* set = FindSet(category->Code());
  if (!set) co_return;
  // Copied, because the coroutine waits on the slide before it uses them, and set points into a
  // list that can be replaced meanwhile.
  const std::vector<Shared<GameShopListDTO>> entries = set->entries;
  // Set before the slide starts, so the scene's back button already counts as a return to the
  // list. During the slide that return reaches Start and is dropped.
  m_SelectPage = SelectPage::Chara;
  if (!co_await m_Slide->RequestRightOut()) co_return;
  // The pages are swapped between the two slides, and the character page is filled before it
  // slides in.
  m_CostumeSelectPage->SetActive(false);
  m_CharaSelectPage->SetActive(true);
  co_await m_CharaSelectPage->Init(ProductInfo(category, entries, currency));
  if (!co_await m_Slide->RequestRightIn()) co_return;
}

void CostumeShopManager::ReturnCostumeSelect() { Start(CoReturnCostumeSelect()); }

Task CostumeShopManager::CoReturnCostumeSelect() {
  const LoadingViewHold loading = HoldLoadingView();
  m_SelectPage = SelectPage::Costume;
  if (!co_await m_Slide->RequestRightOut()) co_return;
  m_CharaSelectPage->Reset();
  m_CostumeSelectPage->SetActive(true);
  m_CharaSelectPage->SetActive(false);
  if (!co_await m_Slide->RequestRightIn()) co_return;
}

Task CostumeShopManager::CoConfirPurchase(ConfirInfo info) {
  LoadingViewHold loading = HoldLoadingView();
  m_ConfirPopup->SetActive(true);
  co_await m_ConfirPopup->ConfirSetup(std::move(info), GetProxy<UserProxy>().LoginInfo(), m_PriceIcons,
                                      &GetProxy<MasterProxy>());
  // The hold moves into the callback given to Open, so it does not end with this coroutine.
  m_ConfirPopup->Open(std::move(loading).AsCallback());
}

// Buys everything in info with its one currency, which must not be null. Three outcomes follow: no
// answer ends it quietly, an answer without a shop is a refusal with an error text, and a shop
// brings the new user data and holdings.
Task CostumeShopManager::CoPurchase(ConfirInfo info) {
  LoadingViewHold loading = HoldLoadingView();
  std::vector<Shared<ShopProductMasterDTO>> products;
  for (const auto& entry : info.GameShopList()) products.push_back(entry->ShopProductMaster());
  const GameShopBuysVO body = GameShopBuyDTO::BuyCostumeShop(products, *info.Currency());
  const auto bought = co_await GetProxy<GameShopProxy>().RequestBuyShop(body);
  if (!bought) co_return;  // no answer came, and the player let it go
  if (!bought->shop) {
    // Let go before the dialog opens, as its OK button is what leads on to Reload.
    loading.Release();
    DialogBuilder::OpenNoTitleOkDialog(bought->error, Bind(this, &Self::Reload));
    co_return;
  }

  const Shared<LoginDTO>& login = GetProxy<UserProxy>().LoginInfo();
  // The user data is brought up to date before the header is refreshed and before the pages are
  // given the new list.
  login->UpdateUser(bought->shop->UserPram(), GetProxy<MasterProxy>());
  UpdateHeader();
  co_await RequestCostumeList();

  const GameShopCurrencyDTO& paid = *info.Currency();
  // Stays empty when the answer doesn't name the currency paid with, which keeps that case apart
  // from a holding of 0: a 0 is passed on as it is.
  std::optional<int> holding;
  for (const auto& currency : bought->shop->CurrencyData()) {
    if (currency->IsSameCurrency(paid)) {
      holding = currency->Quantity();
      break;
    }
  }
  if (const CostumeSet* set = FindSet(info.CategoryMaster()->Code())) {
    // There is a first entry, since RequestCostumeList creates a set together with one. Its
    // currencies stand for the set's, and the one matching the payment is taken from the new list,
    // as info still holds the one from before the purchase.
    const Shared<GameShopListDTO>& first = set->entries.front();
    for (const auto& offered : {first->Currency1(), first->Currency2()}) {
      if (!offered || !offered->IsSameCurrency(paid)) continue;
      // The refreshed list holds the same figure when the answer left the currency out.
      m_CharaSelectPage->UpdateSelectedChara(ProductInfo(set->category, set->entries, offered),
                                             holding.value_or(offered->Quantity()));
      break;
    }
  }
  m_CostumeSelectPage->UpdateCostumeProduct(m_ProductList, ServerTime(), m_PriceIcons);

  // The same popup closes, is refilled as the completion notice and opens again.
  if (!co_await m_ConfirPopup->RequestClose()) co_return;
  co_await m_ConfirPopup->CompleteSetup();
  m_ConfirPopup->Open(std::move(loading).AsCallback());
}

// Goes round Start, which would drop the reload if another task were still running.
void CostumeShopManager::Reload() { StartTask(ReloadAfterFade()); }

Task CostumeShopManager::ReloadAfterFade() {
  if (!co_await RequestFadeOut()) co_return;
  if (const auto scene = GetComponentInParent<CostumeShopScene>()) scene->ReloadShop();
}

Task CostumeShopManager::CoShowPulseGemShop(Action<Shared<UserDTO>> onPurchased, Action<> onClosed) {
  const LoadingViewHold loading = HoldLoadingView();
  if (!co_await m_ConfirPopup->RequestClose()) co_return;
  const Ref<PGShopManager> shop = PGShopManager::CreatePGShop(AssetsBinder(), Owner().Parent());
  if (!shop) {
    // No gem shop was made that could report its closing later, so the caller is told at once.
    if (onClosed) onClosed();
    co_return;
  }
  // The user is read when the gems are bought, not when the shop opens, so onPurchased gets the
  // user as of then.
  shop->SetOnPurchased(Bind(this, [this, onPurchased] {
    if (onPurchased) onPurchased(GetProxy<UserProxy>().LoginInfo()->User());
  }));
  shop->SetPGShopClosedCallback(std::move(onClosed));
}

void CostumeShopManager::CreateCostumeIcon(const Ref<GameObject>& parent, const Shared<CostumeMasterDTO>& costume) {
  if (!parent) return;
  // Makes room for the new icon, which takes the place of the first child. With no costume the
  // parent just loses its old icon.
  if (parent->ChildCount() > 0) parent->Child(0).Destroy();
  if (costume) IconBuilder()->CreateCostume(parent, costume, false, false);
}

void CostumeShopManager::SetPriceIcon(const std::string& itemCode, const std::vector<Ref<Image>>& images) {
  const auto icon = m_PriceIcons.find(itemCode);
  for (const auto& image : images) {
    // An unknown item code clears the image, so no icon of an earlier currency stays behind.
    if (image) image->SetSprite(icon == m_PriceIcons.end() ? nullptr : icon->second);
  }
}

void CostumeShopManager::SetSchoolLabel(int schoolType, const Ref<Image>& image) {
  // The school type is an index into m_SchoolLabels. With three labels, types 0 to 2 set a sprite,
  // while -1 or 3 leaves the image untouched.
  if (!image || schoolType < 0 || schoolType >= static_cast<int>(m_SchoolLabels.size())) return;
  image->SetSprite(m_SchoolLabels[schoolType]);
}

void CostumeShopManager::RightOut() { m_Slide->onRightOut(); }

void CostumeShopManager::CheckShowCosGuide() {
  GameShopProxy& proxy = GetProxy<GameShopProxy>();
  if (IsGuideShown(proxy)) return;
  const Shared<IAssetsBinder> binder = AssetsBinder();
  const Guide::GuideTips kind = GuideKind();
  Guide::Create(binder, GetRootPage()->GetObject(), Bind(this, [binder, kind](const Ref<Guide>& guide) {
                  if (guide) guide->ShowTips(binder, kind);
                }));
  // Saved as soon as the guide is asked for, not when it appears, so another slide in the meantime
  // doesn't create a second one.
  SaveGuideShown(proxy);
}

DESCRIBE(ChibiCharaCostumeShopManager) {}

// Each shop keeps a guide flag of its own, so having seen one shop's guide doesn't hide the
// other's.
bool ChibiCharaCostumeShopManager::IsGuideShown(const GameShopProxy& proxy) const {
  return proxy.IsAlreadyShowChibiCosGuide();
}

void ChibiCharaCostumeShopManager::SaveGuideShown(GameShopProxy& proxy) const {
  proxy.SaveShowChibiCosGuideState(true);
}

DESCRIBE(Live2DCostumeShopManager) {}

bool Live2DCostumeShopManager::IsGuideShown(const GameShopProxy& proxy) const {
  return proxy.IsAlreadyShowLive2DCosGuide();
}

void Live2DCostumeShopManager::SaveGuideShown(GameShopProxy& proxy) const { proxy.SaveShowLive2DCosGuideState(true); }

}  // namespace tunora
