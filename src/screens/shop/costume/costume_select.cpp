/*
 * Runs the page on which characters are ticked for one costume set, previewed and sent on to be
 * bought. A tap reaches SelectChara, which moves the tick and the frame, and SetupChara then
 * updates m_SelectedProducts and the preview; the arrows step through those ticked entries.
 * OnUpdate works out the count, the total and the state of the buy button from the same list.
 * Derived pages supply the preview and the select event. m_IsEnableTap drops taps while one is
 * being handled, and m_previewTask lets a purchase or Reset stop a preview still under way.
 */
#include "screens/shop/costume/costume_select.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/shop/costume/confir_info.h"
#include "screens/shop/costume/costume_shop.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using Type = GameShopCurrencyDTO::Type;

constexpr char WARNING_AMOUNT[] = "<color=#d9035e>{0:#,0}</color>";

std::string CodeOf(const GameShopListDTO& entry) { return entry.ShopProductMaster()->Code(); }

}  // namespace

DESCRIBE(CostumeSelectNode) {
  REQUIRED_FIELDS(m_SchoolLabel, m_AlreadyPurchase, m_Checkmark, m_SelectFrame);
  ACTIONS(OnCheck);
}

void CostumeSelectNode::Setup(const GameShopListDTO& entry) {
  m_ProductCode = CodeOf(entry);
  Owner().SetName(m_ProductCode);
  m_IsReceived = entry.Received();
  // A received node is ticked although its tick is hidden, so IsOn answers true for it and
  // SelectChara treats a tap on it as a wish to see it.
  m_Checkmark->SetIsOnWithoutNotify(m_IsReceived);
  m_AlreadyPurchase->SetActive(m_IsReceived);
  m_Checkmark->SetActive(!m_IsReceived);
  m_SelectFrame->SetActive(false);
}

void CostumeSelectNode::Received() {
  m_AlreadyPurchase->SetActive(true);
  m_Checkmark->SetIsOnWithoutNotify(true);
  m_Checkmark->SetActive(false);
  m_SelectFrame->SetActive(false);
  m_IsReceived = true;
}

void CostumeSelectNode::SetSelectActive(bool isActive) { m_SelectFrame->SetActive(isActive); }

bool CostumeSelectNode::IsOn() const { return m_Checkmark->IsOn(); }

void CostumeSelectNode::ToggleTick() {
  if (!m_IsReceived) m_Checkmark->SetIsOnWithoutNotify(!m_Checkmark->IsOn());
}

void CostumeSelectNode::OnCheck() { DispatchViewEvent(SelectEvent(), this); }

DESCRIBE(CostumeSelect) {
  REQUIRED_FIELDS(m_CharacterList, m_CharacterNode, m_NonSelectChara, m_CostumeBase, m_CostumeName, m_RightArrow,
                  m_LeftArrow, m_PurchaseInfo, m_ListPrice, m_SelectCharaCount, m_TotalPrice, m_CheckPurchase,
                  m_ShortageText, m_CancelButtonText, m_PriceIcon1, m_PriceIcon2, m_PriceIcon3);
  FIELDS(m_DefaultCancelStr, m_SoldOutCancelStr);
  ACTIONS(OnMoveRight, OnMoveLeft, OnConfirPurchase, OnReturnCostumeSelect, OnShowGuide);
}

Task CostumeSelect::Init(ProductInfo info) {
  // The page can be set up again after Reset, and the flag keeps a second Init from adding the
  // handler twice.
  if (!m_handlersAdded) {
    AddViewEventHandler(SelectEvent(), &Self::SelectChara);
    m_handlersAdded = true;
  }
  const LoadingViewHold loading = HoldLoadingView();
  co_await Setup(std::move(info));
}

void CostumeSelect::SetupHead(ProductInfo info) {
  m_ProductInfo = std::move(info);
  m_SelectedNode = nullptr;
  const auto& category = m_ProductInfo->CategoryMaster();
  m_CostumeBase->DestroyChildren();
  if (category->CostumeMaster()) IconBuilder()->CreateCostume(m_CostumeBase, category->CostumeMaster(), false, false);
  m_CostumeName->SetText(category->Name());
  m_SelectCharaCount->SetText("0");
  // The currency is read in this branch alone; the list opens a sold-out set without one.
  if (m_ProductInfo->BuyType() != Type::NONE) {
    m_CancelButtonText->SetText(m_DefaultCancelStr);
    m_PurchaseInfo->SetActive(true);
    m_CheckPurchase->SetActive(true);
    m_Price = m_ProductInfo->Price();
    m_ListPrice->SetText(Format("{0:#,0}", m_Price));
    DispatchViewEvent(CostumeShopScene::SetPriceIcon, m_ProductInfo->Currency()->ItemMaster()->Code(),
                      std::vector<Ref<Image>>{m_PriceIcon1, m_PriceIcon2, m_PriceIcon3});
    m_HaveMoney = m_ProductInfo->Currency()->Quantity();
    m_TotalPrice->SetText("0");
  } else {
    ShowSoldOut();
  }
  m_ShopList = InProductOrder(m_ProductInfo->ShopList());
}

void CostumeSelect::ShowSoldOut() {
  m_CancelButtonText->SetText(m_SoldOutCancelStr);
  m_PurchaseInfo->SetActive(false);
  m_CheckPurchase->SetActive(false);
}

std::vector<Shared<GameShopListDTO>> CostumeSelect::InProductOrder(std::vector<Shared<GameShopListDTO>> entries) {
  std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry->ShopProductMaster()->OrderIndex(); });
  return entries;
}

Shared<CharacterMasterDTO> CostumeSelect::CharacterOf(const GameShopListDTO& entry) {
  const Shared<CostumeMasterDTO> costume = entry.ShopProductMaster()->CostumeMaster();
  if (!costume) return nullptr;
  return GetProxy<MasterProxy>().FindMaster<CharacterMasterDTO>(costume->CharacterMasterCode());
}

Ref<CostumeSelectNode> CostumeSelect::AddNode(const Shared<GameShopListDTO>& entry) {
  const Ref<CostumeSelectNode> node = Clone(m_CharacterNode, &m_CharacterList->Content()->Owner());
  node->SetActive(true);
  node->Setup(*entry);
  return m_SelectNodeList.emplace_back(node);
}

Task CostumeSelect::PreloadOwnBinder(PackPaths packs) {
  const std::string key = AssetsBinderKey();
  // A load that cannot come leaves the task waiting, as the root leads away.
  const auto own = co_await RequestNewBinder(packs);
  // m_ReleaseBinder is set only once both requests have succeeded, so a load that did not come
  // leaves Reset nothing new to release.
  if (!own || !co_await RequestAssetsBinderWait(key, *own)) co_await UntilLedAway{};
  m_ReleaseBinder = Bind(this, [this, key] { DeleteAssetsBinder(key, {}); });
}

Shared<IAssetsBinder> CostumeSelect::OwnBinder() { return GetAssetsBinder(AssetsBinderKey()); }

std::vector<std::string> CostumeSelect::SelectedCodes() const {
  std::vector<std::string> codes;
  for (const auto& entry : m_SelectedProducts) codes.push_back(CodeOf(*entry));
  return codes;
}

void CostumeSelect::SelectChara(const Ref<CostumeSelectNode>& node) {
  if (!m_IsEnableTap || !node) return;
  m_IsEnableTap = false;
  PlaySe(SE::COM_OK_S);
  node->ToggleTick();
  if (!m_SelectedNode) {
    node->SetSelectActive(true);
    m_SelectedNode = node;
  } else if (m_SelectedNode->ProductCode() != node->ProductCode()) {
    // Another node was tapped. Ticked or received, it takes the frame; unticked, it gives up its
    // place in the list, and the frame stays where it is.
    if (node->IsOn()) {
      m_SelectedNode->SetSelectActive(false);
      node->SetSelectActive(true);
      m_SelectedNode = node;
    } else {
      node->SetSelectActive(false);
    }
  } else if (!node->IsReceived()) {
    // The node that has the frame was unticked. SetupChara picks the one to follow it, since that
    // depends on the ticked neighbours.
    node->SetSelectActive(false);
  }
  m_previewTask = StartTask(SetupChara(node->ProductCode()));
}

// Takes a code that is in the ticked list out of it, adds one that is not, and just shows a
// received one. The code comes by value because the task can outlive the call that started it.
// Paths without a new preview call AcceptTaps here; those that await ChangePreview do not.
Task CostumeSelect::SetupChara(std::string productCode) {
  // A copy of the codes, so the iterator into it stays good after remove has changed
  // m_SelectedProducts.
  const std::vector<std::string> codes = SelectedCodes();
  const auto ticked = std::ranges::find(codes, productCode);
  if (ticked != codes.end()) {
    const bool isOnShow = productCode == m_NowSelectCharaCode;
    const auto remove = [&] {
      std::erase_if(m_SelectedProducts, [&](const auto& entry) { return CodeOf(*entry) == productCode; });
    };
    if (isOnShow && codes.size() > 1) {
      // The following entry takes over, or the one before when the last is removed. With 10, 20
      // and 30 ticked, dropping 20 shows 30, and dropping 30 shows 20.
      const auto next = ticked + 1 == codes.end() ? ticked - 1 : ticked + 1;
      const std::string nextCode = *next;
      SelectNode(nextCode);
      remove();
      ShowArrows(m_SelectedProducts.size() > 1);
      m_NowSelectCharaCode = nextCode;
      co_await ChangePreview(nextCode);
      co_return;
    }
    if (isOnShow) {
      HidePreview();
      m_NowSelectCharaCode.clear();
      m_SelectedNode = nullptr;
      remove();
      m_NonSelectChara->SetActive(true);
    } else {
      remove();
      ShowArrows(m_SelectedProducts.size() > 1);
    }
    AcceptTaps();
    co_return;
  }

  m_NonSelectChara->SetActive(false);
  ShowPreview();
  m_NowSelectCharaCode = productCode;
  const auto entry = std::ranges::find(m_ShopList, productCode, [](const auto& listed) { return CodeOf(*listed); });
  if (entry != m_ShopList.end()) {
    // A received entry can be looked at but stays out of the list, which holds what is to be
    // bought.
    if (!(*entry)->Received()) {
      InsertSelected(*entry);
      ShowArrows(m_SelectedProducts.size() > 1);
    } else if (m_SelectedProducts.size() == 1) {
      // A received character is on show beside one ticked entry, and the arrows lead back to that
      // entry; ShowChara then hides them. With two or more ticked they are on already.
      ShowArrows(true);
    }
  }
  co_await ChangePreview(productCode);
}

void CostumeSelect::InsertSelected(const Shared<GameShopListDTO>& entry) {
  m_SelectedProducts.push_back(entry);
  // The order of ticking does not count: with 10 and 30 in the list, a late 20 lands between them,
  // and the arrows follow that order.
  m_SelectedProducts = InProductOrder(std::move(m_SelectedProducts));
}

void CostumeSelect::OnMoveRight() {
  if (!m_IsEnableTap) return;
  m_IsEnableTap = false;
  PlaySe(SE::COM_OK_S);
  ShowChara(true);
}

void CostumeSelect::OnMoveLeft() {
  if (!m_IsEnableTap) return;
  m_IsEnableTap = false;
  PlaySe(SE::COM_OK_S);
  ShowChara(false);
}

void CostumeSelect::ShowChara(bool isRight) {
  const std::vector<std::string> codes = SelectedCodes();
  std::string shown = m_NowSelectCharaCode;
  if (codes.size() > 1) {
    const auto at = std::ranges::find(codes, m_NowSelectCharaCode);
    const bool isTicked = at != codes.end();
    const size_t position = static_cast<size_t>(at - codes.begin());
    if (isRight) {
      // Right from the last place wraps round: at place 2 of 3, (2 + 1) % 3 is 0. A received
      // character is not in codes, so from there it starts at the first.
      shown = isTicked ? codes[(position + 1) % codes.size()] : codes.front();
    } else {
      // Left from place 0, or from a received character, goes to the last.
      shown = isTicked && position > 0 ? codes[position - 1] : codes.back();
    }
  } else if (codes.size() == 1) {
    shown = codes.front();
    HideArrows();
  }
  if (m_SelectedNode) m_SelectedNode->SetSelectActive(false);
  SelectNode(shown);
  m_NowSelectCharaCode = shown;
  m_previewTask = StartTask(ChangePreview(shown));
}

void CostumeSelect::SelectNode(const std::string& productCode) {
  if (m_SelectedNode) m_SelectedNode->SetSelectActive(false);
  const auto node = std::ranges::find(m_SelectNodeList, productCode, &CostumeSelectNode::ProductCode);
  m_SelectedNode = node == m_SelectNodeList.end() ? nullptr : *node;
  if (m_SelectedNode) m_SelectedNode->SetSelectActive(true);
}

void CostumeSelect::ShowArrows(bool isShown) {
  m_RightArrow->SetActive(isShown);
  m_LeftArrow->SetActive(isShown);
}

int CostumeSelect::UnreceivedSelectedCount() const {
  return static_cast<int>(
      std::ranges::count_if(m_SelectedProducts, [](const auto& entry) { return !entry->Received(); }));
}

void CostumeSelect::OnUpdate() {
  Super::OnUpdate();
  if (!m_ProductInfo) return;
  const int count = UnreceivedSelectedCount();
  // Multiplied in 64 bits and then capped: 3 entries at 1,000,000,000 make 3,000,000,000, which
  // becomes 2,147,483,647 and not an overflowed total.
  SetNowPrice(static_cast<int>(std::min<int64_t>(int64_t{count} * m_Price, std::numeric_limits<int>::max())));
  if (count < 1) {
    m_SelectCharaCount->SetText("0");
    m_TotalPrice->SetText("0");
    return;
  }
  m_SelectCharaCount->SetText(std::to_string(count));
  // Has to follow SetNowPrice, which sets m_NowPriceValue. The warning colour also marks gems that
  // fall short, although the button stays usable for them.
  m_TotalPrice->SetText(Format(m_HaveMoney < m_NowPriceValue ? WARNING_AMOUNT : "{0:#,0}", m_NowPriceValue));
}

void CostumeSelect::SetNowPrice(int total) {
  m_NowPriceValue = total;
  bool isUsable = total >= 1;
  bool isShort = false;
  // Gems skip this test. In another currency, a holding of 300 against a total of 500 turns the
  // button off and reports 200 missing.
  if (isUsable && m_ProductInfo && m_ProductInfo->BuyType() != Type::PULSE_GEM) {
    isUsable = m_HaveMoney >= total && m_HaveMoney > 0;
    isShort = !isUsable;
  }
  m_CheckPurchase->SetInteractable(isUsable);
  // Gems that fall short are told by the check, which leads to the gem shop; any other currency holds the check back,
  // so the page says why, as the shops' checks do.
  m_ShortageText->SetActive(isShort);
  if (isShort && m_ProductInfo->Currency()) {
    // A negative holding counts as 0, so the missing amount is at most the total.
    m_ShortageText->SetText(LocalizationManager::GetText("costume_shop/shortage", m_ProductInfo->Currency()->Name(),
                                                         total - std::max(m_HaveMoney, 0)));
  }
}

void CostumeSelect::OnConfirPurchase() {
  if (!m_ProductInfo || !m_ProductInfo->Currency() || m_NowPriceValue < 1) return;
  PlaySe(SE::COM_OK_S);
  std::vector<Shared<GameShopListDTO>> entries;
  for (const auto& entry : m_SelectedProducts) {
    if (!entry->Received()) entries.push_back(entry);
  }
  DispatchViewEvent(CostumeShopScene::ConfirPurchase,
                    ConfirInfo(m_ProductInfo->CategoryMaster(), entries, m_ProductInfo->Currency(), m_NowPriceValue));
}

void CostumeSelect::OnReturnCostumeSelect() {
  PlaySe(SE::COM_CANCEL);
  DispatchViewEvent(CostumeShopScene::ReturnCostumeSelect);
}

void CostumeSelect::OnShowGuide() {
  PlaySe(SE::COM_OK_S);
  // The callback holds its own copies, so the binder and the kind are still there when the guide
  // arrives.
  const Shared<IAssetsBinder> binder = AssetsBinder();
  const Guide::GuideTips kind = GuideKind();
  Guide::Create(binder, GetRootPage()->GetObject(), Bind(this, [binder, kind](const Ref<Guide>& guide) {
                  if (guide) guide->ShowTips(binder, kind);
                }));
}

void CostumeSelect::UpdateSelectedChara(ProductInfo info, int holding) {
  // A preview that was still changing would show a figure again.
  m_previewTask.Stop();
  // A task cut short can no longer do this itself, and taps would stay off.
  AcceptTaps();
  m_ProductInfo = std::move(info);
  m_ShopList = InProductOrder(m_ProductInfo->ShopList());
  m_HaveMoney = holding;
  SetNowPrice(0);
  m_TotalPrice->SetText("0");
  m_SelectCharaCount->SetText("0");
  for (const auto& entry : m_ShopList) {
    if (!entry->Received()) continue;
    const auto node = std::ranges::find(m_SelectNodeList, CodeOf(*entry), &CostumeSelectNode::ProductCode);
    if (node != m_SelectNodeList.end()) (*node)->Received();
  }
  if (std::ranges::all_of(m_ShopList, [](const auto& entry) { return entry->Received(); })) ShowSoldOut();
  HidePreview();
  // OnUpdate counts this list, so emptying it is what keeps the count and the total at 0 from the
  // next update on.
  m_SelectedProducts.clear();
  m_NonSelectChara->SetActive(true);
  HideArrows();
  AfterPurchase();
}

void CostumeSelect::Reset() {
  // Comes first, because a running preview task still works with the nodes and the ticked entries
  // that are cleared below.
  m_previewTask.Stop();
  m_CostumeBase->DestroyChildren();
  for (const auto& node : std::exchange(m_SelectNodeList, {})) node->Owner().Destroy();
  ResetPreview();
  m_NonSelectChara->SetActive(true);
  HideArrows();
  AcceptTaps();
  m_NowSelectCharaCode.clear();
  m_SelectedNode = nullptr;
  m_ShopList.clear();
  m_SelectedProducts.clear();
  m_ProductInfo.reset();
  // The exchange leaves the action empty, so a second Reset does not release twice. The unload
  // comes last, after the page has let go of its nodes, its entries and the binder.
  if (const Action<> release = std::exchange(m_ReleaseBinder, {})) release();
  UnloadUnusedAssets({});
}

}  // namespace tunora
