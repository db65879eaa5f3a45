/*
 * Takes a tap on a costume icon through to a changed deck. The tapped slot goes into DeckProxy,
 * the icons load if a loader was set, the card's costumes are requested, and the picker opens on
 * the current choice. Later steps read the deck and slot back from DeckProxy, so that selection
 * must hold until the picker is answered. Setup must run before the first tap, which already reads
 * the picker.
 */
#include "screens/cards/deck/order_costume.h"

#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/deck/deck_costume_dto.h"
#include "records/user/login_dto.h"
#include "screens/cards/costume/costume_dialog.h"
#include "screens/cards/deck/order_list_base.h"

namespace tunora {
namespace {

Shared<CardDTO> CardOfSelectedSlot(const DeckProxy& decks) {
  return decks.SelectEditableDeck()->GetCard(static_cast<DeckDTO::CardIndex>(decks.SelectCardIndex()));
}

// Collects default costume codes from the login's cards with the same character code. Cards
// without a default costume add nothing, and two cards sharing one give a single entry.
std::set<std::string> DefaultCostumeCodes(const LoginDTO& login, const CharacterMasterDTO& character) {
  std::set<std::string> codes;
  for (const Shared<CardDTO>& card : login.Cards()) {
    if (card->CharacterMaster()->Code() == character.Code() && card->DefaultChibiCostumeMaster())
      codes.insert(card->DefaultChibiCostumeMaster()->Code());
  }
  return codes;
}

}  // namespace

DESCRIBE(OrderCostume) { REQUIRED_FIELDS(m_costumeDialogPrefab, m_list, m_dialogParent); }

void OrderCostume::Setup(FigureRequest requestFigure) {
  m_requestFigure = std::move(requestFigure);
  m_costumeDialog = Clone(m_costumeDialogPrefab, m_dialogParent);
}

void OrderCostume::OnCostumeIconClick(int slot) {
  if (m_isOnCostume || m_costumeDialog->Owner().IsActiveSelf()) return;
  PlaySe(SE::COM_OK);
  DeckProxy& decks = GetProxy<DeckProxy>();
  // Stored before the card is read, because CardOfSelectedSlot looks the slot up in the proxy.
  // Even an empty slot becomes the selected one.
  decks.SetSelectCardIndex(slot);
  const Shared<CardDTO> card = CardOfSelectedSlot(decks);
  if (!card) return;
  if (m_loadIcons) {
    StartTask(LoadIconsThenOpen(card->CharacterMaster()->Code()));
  } else {
    OnCostume();
  }
}

Task OrderCostume::LoadIconsThenOpen(std::string characterCode) {
  co_await m_loadIcons(std::move(characterCode));
  OnCostume();
}

void OrderCostume::OnCostume() {
  DeckProxy& decks = GetProxy<DeckProxy>();
  const Shared<CardDTO> card = CardOfSelectedSlot(decks);
  // Checked again after the icon load: m_isOnCostume is not set while that runs, so two taps can
  // both arrive here, and the later one must stop.
  if (m_isOnCostume || m_costumeDialog->Owner().IsActiveSelf() || !card) return;

  const PutDeckDTO& deck = decks.PutDecks().at(decks.SelectEditableDeckIndex());
  std::string code = deck.putCardDTOs.at(decks.SelectCardIndex()).costume_master_code;
  // An empty code in the edited deck falls back to the card's default costume, so the picker still
  // has a choice to start from.
  if (code.empty()) code = GetProxy<CardProxy>().GetDefaultChibiCostumeCode(card);
  m_isOnCostume = true;
  StartTask(RequestCostumes(card, std::move(code)));
}

Task OrderCostume::RequestCostumes(Shared<CardDTO> card, std::string chosenCode) {
  LoadingViewHold loading = HoldLoadingView();
  const auto costumes = co_await GetProxy<DeckProxy>().RequestDeckCostume(card->ID());
  // Cleared before the result is checked, so that a failed request leaves the icons open to
  // another tap.
  m_isOnCostume = false;
  if (!costumes) co_return;
  loading.Release();
  OpenCostumeDialog(card, chosenCode, **costumes);
}

void OrderCostume::OpenCostumeDialog(const Shared<CardDTO>& card, const std::string& chosenCode,
                                     const DeckCostumeDTO& answer) {
  const CostumeDialog::CostumeDataPack pack{
      .defaultCostume = card->DefaultChibiCostumeMaster(),
      .costumes = answer.CostumeMasterList(),
      .userCostumeMasterCodes = answer.UserCostumeMasterCodes(),
      .possessedCardDefaultCostumeCodes =
          DefaultCostumeCodes(*GetProxy<UserProxy>().LoginInfo(), *card->CharacterMaster()),
  };
  const auto preview =
      Bind(this, [this, card](const Shared<CostumeMasterDTO>& costume) { PreviewCostume(card, costume); });
  m_costumeDialog->SetActive(true);
  m_costumeDialog->Setup(pack, chosenCode, IconBuilder(), preview, GetProxy<DeckProxy>().ServerTime());
  m_costumeDialog->Open([preview, chosen = pack.FindOrDefault(chosenCode)] { preview(chosen); });

  // Only the first answer counts.
  const auto finish = Bind(this, [this, isAnswered = MakeShared<bool>(false)](const Shared<CostumeMasterDTO>& costume) {
    // The flag is shared because the cancel callback holds its own copy of finish; with separate
    // flags each copy could answer once. A null costume is a cancel, which closes the picker and
    // leaves the deck unchanged.
    if (std::exchange(*isAnswered, true)) return;
    if (costume) ChangeCostume(costume);
    m_costumeDialog->CloseAndHide(Bind(m_costumeDialog, &CostumeDialog::DeleteChibiCharacter));
  });
  m_costumeDialog->SetCallback(finish, [finish] { finish(nullptr); });
}

void OrderCostume::PreviewCostume(const Shared<CardDTO>& card, const Shared<CostumeMasterDTO>& costume) {
  m_costumeDialog->DeleteChibiCharacter();
  m_requestFigure(card, costume, Bind(m_costumeDialog, &CostumeDialog::AddChibiCharacter));
}

void OrderCostume::ChangeCostume(const Shared<CostumeMasterDTO>& costume) {
  DeckProxy& decks = GetProxy<DeckProxy>();
  const int index = decks.SelectEditableDeckIndex();
  const int slot = decks.SelectCardIndex();
  decks.ChangeCostume(index, slot, costume);
  m_list->SetCostumeIcon(index, slot, costume, IconBuilder());
  // OrderList answers this by rebuilding the leader's figure; the base list ignores it. Other
  // slots change just their icon.
  if (slot == static_cast<int>(DeckDTO::CardIndex::Leader)) m_list->OnUpdateCostume(index, costume);
}

}  // namespace tunora
