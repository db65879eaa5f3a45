/*
 * Shows the gem packs on sale, the player's gems and the result of a purchase. PGShopDialog keeps
 * one row per product ID and reuses it when the list is refreshed; rows whose product has gone
 * stay hidden. A row reports a tap as a CheckPurchase event with its product, and the page that
 * handles it does the buying. The success dialog words its text by the product and adds a note if
 * the billing service reports a fault in keeping the purchase.
 */
#include "screens/shop/gems/pg_shop_dialog.h"

#include "engine/assets/prefab.h"
#include "engine/store/billing_service.h"
#include "foundation/localization/localization_manager.h"
#include "records/shop/shop_product_dto.h"
#include "records/user/user_dto.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

/// The bonus mark belongs to the whole list, in which some packs add nothing.
bool GivesBonus(const ShopProductDTO& product) { return product.HasBonus() && product.AdditionalQuantity() > 0; }

// Amounts up to 999,999 are aligned left; 1,000,000 and above are aligned right.
void ShowAmount(Text& text, int amount) {
  text.SetText(Format("{0:#,0}", amount));
  text.SetAlignment(amount <= PGShopDialog::LimitUpperValue ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
}

}  // namespace

DESCRIBE(PGShopProductFrame) {
  REQUIRED_FIELDS(m_SaleLabel, m_BonusLabel, m_DisableCover, m_SaleObject, m_TimeLimitObject, m_TotalCountObject,
                  m_Quantity, m_Title, m_Price, m_SaleBeforePrice, m_SaleAfterPrice, m_TimeLimit, m_TotalCount,
                  m_SaleBeforePriceLine);
  ACTIONS(OnPurchase);
}

// Needs a product, so a row must have been through UpdateProduct before it is asked for its ID.
const std::string& PGShopProductFrame::ProductID() const { return m_product->ProductId(); }

void PGShopProductFrame::OnPurchase() { DispatchViewEvent(PGShopEvent::CheckPurchase, m_product); }

void PGShopProductFrame::UpdateProduct(const Shared<ShopProductDTO>& product) {
  m_product = product;
  m_Quantity->SetText(Format("×{0:#,0}", product->Quantity()));
  m_Title->SetText(GivesBonus(*product)
                       ? GetText("pg_shop_product_frame/bonus", product->Title(), product->AdditionalQuantity())
                       : product->Title());
  m_TimeLimitObject->SetActive(product->HasPeriod());
  if (product->HasPeriod()) m_TimeLimit->SetText(product->PurchaseTimeLimit());
  m_TotalCountObject->SetActive(product->TotalCount() >= 1);
  // With a total of 5 and 2 bought, 3 are left. The floor of 0 covers a bought count above the
  // total, and products without a total, whose counter is hidden.
  m_TotalCount->SetText(std::to_string(std::max(0, product->TotalCount() - product->BoughtCount())));
  m_DisableCover->SetActive(product->IsPurchaseOver());
  // Must follow the cover's update above: ShowPrice may switch the cover on for an invalid
  // product, and the line above would undo that.
  ShowPrice();
}

// An original price marks a sale, which hides the plain price and the bonus label. Without a sale,
// a product that is not valid gets the cover in place of a new price.
void PGShopProductFrame::ShowPrice() {
  const bool isOnSale = !m_product->OriginalPrice().empty();
  m_SaleLabel->SetActive(isOnSale);
  m_SaleObject->SetActive(isOnSale);
  m_BonusLabel->SetActive(!isOnSale && GivesBonus(*m_product));
  m_Price->SetActive(!isOnSale);
  if (isOnSale) {
    m_SaleAfterPrice->SetText(m_product->FormattedPrice());
    m_SaleBeforePrice->SetText(m_product->OriginalPrice());
    // The line through the old price takes the text's width, so the text has to be set first.
    m_SaleBeforePriceLine->SetSize({m_SaleBeforePrice->PreferredWidth(), m_SaleBeforePriceLine->Size().y});
  } else if (m_product->IsValid()) {
    m_Price->SetText(m_product->FormattedPrice());
  } else {
    m_DisableCover->SetActive(true);
  }
}

DESCRIBE(PGShopDialog) {
  REQUIRED_FIELDS(m_TotalPulseGem, m_PaidPulseGem, m_FreePulseGem, m_ScrollRect, m_FramePrefab, m_Footer);
}

void PGShopDialog::Open(const UserDTO& user, const std::vector<Shared<ShopProductDTO>>& products) {
  SetActive(true);
  UpdatePulseGemValue(user);
  // An empty list is reported, yet the dialog still opens; the page then shows its notice over it
  // and closes it.
  if (products.empty()) DispatchViewEvent(PGShopEvent::ProductZero);
  UpdateShopProduct(products);
  m_ScrollRect->SetVerticalNormalizedPosition(1);
  BaseDialog::Open();
}

void PGShopDialog::UpdatePulseGemValue(const UserDTO& user) {
  ShowAmount(*m_TotalPulseGem, user.PulseGemNum());
  ShowAmount(*m_PaidPulseGem, user.PaidPulseGem());
  ShowAmount(*m_FreePulseGem, user.FreePulseGem());
}

void PGShopDialog::UpdateShopProduct(std::vector<Shared<ShopProductDTO>> products) {
  if (products.empty()) return;
  for (const auto& frame : m_Products) frame->SetActive(false);
  // The sort is stable, so packs of equal priority keep the order they came in.
  std::ranges::stable_sort(products, {}, [](const auto& product) { return product->Priority(); });
  for (const auto& product : products) {
    const Ref<PGShopProductFrame> frame = FrameOf(product->ProductId());
    frame->SetActive(true);
    frame->UpdateProduct(product);
    // Moving each row to the end in turn puts the rows in sorted order, whatever order they were
    // created in. The footer is moved after the loop to stay below them.
    frame->Owner().SetAsLastSibling();
  }
  m_Footer->SetAsLastSibling();
}

Ref<PGShopProductFrame> PGShopDialog::FrameOf(const std::string& productId) {
  for (const auto& frame : m_Products) {
    if (frame->ProductID() == productId) return frame;
  }
  // The new row has no product yet. The caller must update it before the next search, which reads
  // the ID of the rows already kept.
  return m_Products.emplace_back(Clone(m_FramePrefab, &m_ScrollRect->Content()->Owner()));
}

DESCRIBE(PGShopSuccessDialog) { REQUIRED_FIELDS(m_Description); }

void PGShopSuccessDialog::Open(const Shared<ShopProductDTO>& product, Action<> opened) {
  std::string text;
  if (!product) {
    text = GetText("pg_shop_success_dialog/unlisted");
  } else if (GivesBonus(*product)) {
    text = GetText("pg_shop_success_dialog/bonus_description", product->Quantity(), product->AdditionalQuantity());
  } else {
    text = GetText("pg_shop_success_dialog/description", product->Quantity());
  }
  // The gems have come all the same.
  if (const auto fault = BillingService::Instance().UnkeptFault()) {
    text += "\n" + GetText(fault == StorageFault::Full ? "pg_shop_success_dialog/unkept_full"
                                                       : "pg_shop_success_dialog/unkept_read_only");
  }
  m_Description->SetText(text);
  ShowAndOpen(std::move(opened));
}

}  // namespace tunora
