/*
 * Fills one dialog twice over: first with the costumes about to be bought, their price and the
 * player's holding, then with the report that the purchase is done. ConfirSetup has to come first,
 * since it stores the purchase in m_Info, which the report, the funds and the OK handler read
 * later. ShowFunds decides whether the holding falls short, and OnOk follows that verdict: it
 * sends the purchase to the shop scene or asks for the gem shop. Gems bought there come back
 * through OnPurchased, which judges the funds anew.
 */
#include "screens/shop/costume/costume_confirm_popup.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "screens/shop/costume/costume_shop.h"
#include "screens/shop/funds/funds_change.h"
#include "server/master/master_finder.h"

namespace tunora {
namespace {

using Type = GameShopCurrencyDTO::Type;

constexpr char WARNING_NAME[] = "<color=#d9035e>{0}</color>";

/// The outfit as the first chosen character wears it, so that the picture beside the names shows one of them; the
/// set's own picture (its first character's) when no entry names a costume.
Shared<CostumeMasterDTO> ShownCostume(const ConfirInfo& info, const std::vector<Shared<GameShopListDTO>>& entries) {
  // An empty entry or a product without a costume is passed over: if the second and third entries
  // alone have costumes, the second one's is returned.
  for (const auto& entry : entries) {
    const auto& product = entry ? entry->ShopProductMaster() : nullptr;
    if (product && product->CostumeMaster()) return product->CostumeMaster();
  }
  return info.CategoryMaster()->CostumeMaster();
}

}  // namespace

DESCRIBE(ChibiCharaCostumeConfirmPopup) {
  REQUIRED_FIELDS(m_Title, m_CostumeBase, m_SelectCharaList, m_CharaNameNode, m_NoReleaseText, m_Description,
                  m_PurchaseInfo, m_UsePriceIcon, m_UsePriceLabel, m_BeforeHaveMoney, m_HaveMoneyArrow,
                  m_AfterHaveMoney, m_ShortageText, m_CompleteDescription, m_OKButton, m_CancelButtonText);
  FIELDS(m_ConfirmTitleStr, m_ConfirmDescriptionStr, m_ConfirmCancelStr, m_CompleteTitleStr, m_CompleteDescriptionStr,
         m_CompleteCloseStr);
}

Task ChibiCharaCostumeConfirmPopup::ConfirSetup(ConfirInfo info, Shared<LoginDTO> login, PriceIcons priceIcons,
                                                IMasterFinder* finder) {
  SetOkCallback(Bind(this, &Self::OnOk));
  SetCancelCallback(Bind(this, [this] { CloseAndHide(); }));
  m_Info = std::move(info);
  m_Title->SetText(m_ConfirmTitleStr);
  m_NoReleaseText->SetActive(false);
  // A copy, because the loop below waits between names: a new ConfirSetup in that time would
  // replace m_Info and the list in it.
  const std::vector<Shared<GameShopListDTO>> entries = m_Info->GameShopList();
  DispatchViewEvent(CostumeShopScene::CreateCostumeIcon, m_CostumeBase, ShownCostume(*m_Info, entries));
  const Ref<GameObject> names = &m_SelectCharaList->Content()->Owner();
  names->DestroyChildren();

  for (const auto& entry : entries) {
    const Shared<CostumeMasterDTO> costume = entry->ShopProductMaster()->CostumeMaster();
    const auto character = costume ? finder->FindMaster<CharacterMasterDTO>(costume->CharacterMasterCode()) : nullptr;
    // Without a costume or a character master there is no name to write, but the entry stays in
    // the purchase.
    if (!character) continue;
    const Ref<Text> name = Clone(m_CharaNameNode, names);
    name->SetActive(true);
    const auto characters = login->Characters();
    // Ownership is judged by master code against the characters in the login data. One character
    // not owned is enough to show m_NoReleaseText; it does not hold the purchase back.
    const bool isOwned = std::ranges::any_of(characters, [&](const Shared<CharacterDTO>& owned) {
      return owned->CharacterMaster() && owned->CharacterMaster()->Code() == character->Code();
    });
    if (isOwned) {
      name->SetText(character->Name());
    } else {
      m_NoReleaseText->SetActive(true);
      name->SetText(Format(WARNING_NAME, character->Name()));
    }
    // One name a frame spreads the cloning out. The funds and the OK button are set after the last
    // name, so three names put them three frames later.
    co_await NextFrame();
  }

  // These lines, and the OK button and cancel text further down, undo what CompleteSetup leaves in
  // the same dialog.
  m_CompleteDescription->SetActive(false);
  m_Description->SetActive(true);
  m_PurchaseInfo->SetActive(true);
  const GameShopCurrencyDTO& currency = *m_Info->Currency();
  const auto icon = priceIcons.find(currency.ItemMaster()->Code());
  m_UsePriceIcon->SetSprite(icon == priceIcons.end() ? nullptr : icon->second);
  // The quantity in the currency record is the holding for coins, gold and shop items; for gems
  // the case below replaces it with HeldPulseGems, which a derived dialog can answer differently.
  int holding = currency.Quantity();

  const std::string name = currency.Name();
  switch (currency.CurrencyType()) {
    case Type::PULSE_GEM: holding = HeldPulseGems(*m_Info, *login); [[fallthrough]];
    case Type::SOLBRITE_COIN:
    case Type::GOLD:
    case Type::GAME_SHOP_ITEM:
      m_Description->SetText(Format(m_ConfirmDescriptionStr, name, m_Info->Price(), m_Info->CategoryMaster()->Name()));
      m_UsePriceLabel->SetText(name);
      break;
    default:
      // No shop sells costumes for paid gems alone: there is nothing to describe.
      m_Description->SetText("");
      m_UsePriceLabel->SetText("");
      break;
  }
  // Only gems fall short here: the character page lets nothing else be bought with too little.
  ShowFunds(holding, currency.CurrencyType() == Type::PULSE_GEM);
  m_OKButton->SetActive(true);
  m_CancelButtonText->SetText(m_ConfirmCancelStr);
  HoldListAtTop(m_SelectCharaList);
}

// Needs a ConfirSetup before it, for the set's name comes from m_Info. The names in the list stay
// as that call wrote them.
Task ChibiCharaCostumeConfirmPopup::CompleteSetup() {
  m_Title->SetText(m_CompleteTitleStr);
  m_CompleteDescription->SetActive(true);
  m_NoReleaseText->SetActive(false);
  m_Description->SetActive(false);
  m_PurchaseInfo->SetActive(false);
  m_ShortageText->SetActive(false);
  m_CompleteDescription->SetText(Format(m_CompleteDescriptionStr, m_Info->CategoryMaster()->Name()));
  m_OKButton->SetActive(false);
  m_CancelButtonText->SetText(m_CompleteCloseStr);
  HoldListAtTop(m_SelectCharaList);
  co_return;
}

// The kept price is held against the user's new gem count, so m_IsShortage may turn false, and the
// next OK then buys.
void ChibiCharaCostumeConfirmPopup::OnPurchased(const Shared<UserDTO>& user) {
  if (!m_Info || !user) return;
  ShowFunds(user->PulseGemNum(), true);
}

void ChibiCharaCostumeConfirmPopup::ShowFunds(int holding, bool mayFallShort) {
  // The qualified name reaches the namespace's function; inside the class a plain ShowFunds would
  // name this member. The result is kept for OnOk.
  m_IsShortage = tunora::ShowFunds({m_BeforeHaveMoney, m_HaveMoneyArrow, m_AfterHaveMoney, m_ShortageText}, holding,
                                   m_Info->Price(), LocalizationManager::GetText("costume_confirm/shortage"),
                                   m_Info->Currency()->Name(), mayFallShort);
}

void ChibiCharaCostumeConfirmPopup::OnOk() {
  if (!m_Info) return;
  if (!m_IsShortage) return DispatchViewEvent(CostumeShopScene::PurchaseCostume, *m_Info);
  DispatchViewEvent(CostumeShopScene::ShowPulseGemShop, Action<Shared<UserDTO>>(Bind(this, &Self::OnPurchased)),
                    Action<>(Bind(this, [this] { ShowAndOpen(); })));
}

int ChibiCharaCostumeConfirmPopup::HeldPulseGems(const ConfirInfo&, const LoginDTO& login) const {
  return login.User()->PulseGemNum();
}

DESCRIBE(Live2DCostumeConfirmPopup) {}

// The login data is left aside here: the count comes from the currency record that travels with
// the purchase.
int Live2DCostumeConfirmPopup::HeldPulseGems(const ConfirInfo& info, const LoginDTO&) const {
  return info.Currency()->Quantity();
}

}  // namespace tunora
