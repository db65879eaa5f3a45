/*
 * Drives one dialog through two states: a check that shows the price against the funds, and a
 * completion that leads on to the song. OpenCheckPopup gathers the payment for the chosen
 * currency, keeps the purchase in m_purchase and sets what OK does. After the purchase has been
 * answered, OpenResultPopup uses the code kept there to find the product, so it relies on the
 * check having been opened first.
 */
#include "screens/shop/song_purchase/music_shop_purchase_check.h"

#include "engine/graphics/raw_image.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_profile_master_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "records/user/user_dto.h"
#include "screens/shop/funds/funds_change.h"
#include "server/vo/shop_vo.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Currency = GameShopCurrencyDTO::Type;
using BuyType = MusicShopPurchaseCheck::BuyType;

constexpr size_t CHECK = 0;
constexpr size_t DONE = 1;

struct Payment {
  int price;
  int funds;
  std::string name;
  Currency currency;
  /// The name of the currency's type, which the server takes as an item's code.
  const char* code;
};

// Puts all that depends on the currency in one place, so that OpenCheckPopup needs no branches of
// its own. Gems are returned after the switch, which gives the function a result on every path
// without a default case that would hide a missing enumerator from compiler warnings.
Payment PaymentOf(BuyType type, const ShopProductMasterDTO& product, const UserDTO& user) {
  switch (type) {
    case BuyType::USE_SOLBRITE_COIN:
      return {product.BuySolbriteCoinPrice(), user.SolbriteCoin(), UserDTO::SolbriteCoinName(), Currency::SOLBRITE_COIN,
              "SOLBRITE_COIN"};
    case BuyType::USE_GOLD: return {product.BuyGoldPrice(), user.Gold(), UserDTO::GoldName(), Currency::GOLD, "GOLD"};
    case BuyType::USE_PULSE_GEM: break;
  }
  return {product.BuyPulseGemPrice(), user.PulseGemNum(), UserDTO::PulseGemName(), Currency::PULSE_GEM, "PULSE_GEM"};
}

}  // namespace

// If the answer lists A and B, the code B gives B, and an unlisted code C falls back to A. The
// result may be null, so callers must test it.
Shared<ShopProductMasterDTO> BoughtProduct(const GameShopDTO& answer, const std::string& code) {
  const auto& entries = answer.ShopListData();
  if (entries.empty()) return nullptr;
  const auto bought =
      std::ranges::find(entries, code, [](const auto& entry) { return entry->ShopProductMaster()->Code(); });
  return (bought == entries.end() ? entries.front() : *bought)->ShopProductMaster();
}

DESCRIBE(MusicShopPurchaseCheck) {
  REQUIRED_FIELDS(m_Jacket, m_Title, m_Artist, m_Infos, m_ButtonGroups, m_PurchaseCheckText, m_FundText,
                  m_BeforeFundText, m_FundArrow, m_AfterFundText, m_CantPay, m_PopupTitle, m_BuyIcon);
}

// Commas go in from the right, so that the positions still to come stay valid: 1234567 has seven
// digits, which gives 1234,567 at position 4 and then 1,234,567 at position 1. For 123 the
// position starts at 0 and nothing is inserted. The position is signed because it can drop below
// zero.
std::string MusicShopPurchaseCheck::Value2String(int value) {
  if (value < 0) return "0";
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

// Cancel does the same in both states and is set here, whereas each popup sets its own OK
// callback.
void MusicShopPurchaseCheck::Init() {
  SetCancelCallback(Bind(this, [this] { CloseAndHide(); }));
}

void MusicShopPurchaseCheck::ShowViews(bool isCheck) {
  m_Infos[CHECK]->SetActive(isCheck);
  m_ButtonGroups[CHECK]->SetActive(isCheck);
  m_Infos[DONE]->SetActive(!isCheck);
  m_ButtonGroups[DONE]->SetActive(!isCheck);
}

void MusicShopPurchaseCheck::OpenCheckPopup(const UserDTO& user, BuyType type,
                                            const Shared<ShopProductMasterDTO>& product) {
  m_shopProductMasterDTO = product;
  m_PopupTitle->SetText(GetText("camp_shop_purchase_check/gold_header"));
  ShowViews(true);

  const Shared<MusicProfileMasterDTO> song = product->MusicProfileMaster();
  // The texture arrives later, so the jacket of the song shown before is cleared first.
  m_Jacket->SetTexture(nullptr);
  LoadAssetAsync<Texture>(song->MiddleJacketTextureName(),
                          [this](Shared<Texture> texture) { m_Jacket->SetTexture(std::move(texture)); });
  m_Title->SetText(song->Title());
  m_Artist->SetText(song->ArtistName());

  const Payment payment = PaymentOf(type, *product, user);
  // The icons must be in the order of BuyType, as its value serves as the index.
  for (size_t i = 0; i < m_BuyIcon.size(); ++i) m_BuyIcon[i]->SetActive(i == static_cast<size_t>(type));
  m_purchase = GameShopBuyVO{
      .shop_product_master_code = product->Code(),
      .quantity = 1,
      .currency = MakeShared<GameShopCurrencyVO>(GameShopCurrencyVO{
          .item_master_code = payment.code,
          .type = static_cast<int>(payment.currency),
          .quantity = payment.price,
      }),
  };
  SetOkCallback(Bind(this, [this] {
    // The flag is read when OK is pressed, not when the popup opens. After gems were bought,
    // OnPurchased updates it, and the same button then sends the purchase instead of opening the
    // gem shop again.
    if (m_CanPayPulsegem) {
      DispatchViewEvent(BuyMusicEvent, m_purchase);
      return CloseAndHide();
    }
    DispatchViewEvent(OpenPulseGemShopEvent, Action<Shared<UserDTO>>(Bind(this, &Self::OnPurchased)),
                      Action<>(Bind(this, [this] { ShowAndOpen(); })));
  }));

  m_PurchaseCheckText->SetText(GetText("music_shop_purchase_check/check_text", payment.name,
                                       "<color=#FB167DFF>" + Value2String(payment.price) + "</color>"));
  m_FundText->SetText(payment.name);
  ShowFunds(payment.funds, payment.price, payment.name);
  ShowAndOpen();
}

void MusicShopPurchaseCheck::ShowFunds(int funds, int price, const std::string& currency) {
  // The shared function, qualified because this method hides its name, returns true when the funds
  // fall short, hence the negation.
  m_CanPayPulsegem = !tunora::ShowFunds({m_BeforeFundText, m_FundArrow, m_AfterFundText, m_CantPay}, funds, price,
                                        GetText("music_shop_purchase_check/shortage"), currency);
}

// Takes the new balance from the user passed in and the price from the product kept by
// OpenCheckPopup, which must have run before.
void MusicShopPurchaseCheck::OnPurchased(const Shared<UserDTO>& user) {
  ShowFunds(user->PulseGemNum(), m_shopProductMasterDTO->BuyPulseGemPrice(), UserDTO::PulseGemName());
}

void MusicShopPurchaseCheck::OpenResultPopup(const GameShopDTO& answer) {
  m_PopupTitle->SetText(GetText("music_shop_purchase_check/complete_text"));
  ShowViews(false);
  // An answer without a product has nowhere to lead: OK only closes.
  std::string code;
  if (const auto bought = BoughtProduct(answer, m_purchase.shop_product_master_code)) {
    // A product without a song also leaves the code empty, so OK closes the dialog in that case
    // too.
    if (const auto song = bought->MusicProfileMaster()) code = song->Code();
  }
  // The code is captured by value, since the callback runs long after this method has returned. It
  // replaces the callback of the check, so OK can't send the purchase again.
  SetOkCallback(Bind(this, [this, code] {
    if (code.empty()) return CloseAndHide();
    DispatchViewEvent(Go2MusicSelectMenuEvent, code);
  }));
  ShowAndOpen();
}

}  // namespace tunora
