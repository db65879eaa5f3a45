/*
 * Runs the card picker for the series decks, with a deck badge on the cards and a question before
 * a card leaves another deck. The page reads the decks from the DeckProxy: Setup maps card ids to
 * deck indexes, PageReady hands that map to the grid, and SetLeaderCards hands over the leaders'
 * ids. The grid uses both while it adds cards, so they have to be set by then. A tap goes through
 * OnCardClick, which refuses it, opens the confirmation or leaves it to the base page.
 */
#include "screens/events/series/select_supporter/supporter_select_card_page.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "proxies/deck/deck_proxy.h"
#include "records/card/card_dto.h"
#include "records/series/series_deck_dto.h"
#include "scenes/dialog/dialog_builder.h"

namespace tunora {
namespace {

constexpr char MARK_PLACE[] = "・";

/// The marks of the confirmation: 0 all types, then red, blue and green.
int MusicTypeOf(MusicFeelTypes feelType) {
  switch (feelType) {
    case MusicFeelTypes::Red: return 1;
    case MusicFeelTypes::Blue: return 2;
    case MusicFeelTypes::Green: return 3;
    default: return 0;
  }
}

}  // namespace

// The confirmation

DESCRIBE(SwapConfirmationDialog) { REQUIRED_FIELDS(m_drscription, m_musicType, m_musicTypeTextures); }

void SwapConfirmationDialog::OnStart() {
  Super::OnStart();
  // The object is switched off in the callback of Close, not right away; Open switches it on
  // again.
  SetCancelCallback(Bind(this, [this] { Close(Bind(this, [this] { SetActive(false); })); }));
}

void SwapConfirmationDialog::Open(int musicType) {
  SetActive(true);
  // For a type without a texture the dialog still opens, and the mark keeps its last sprite and
  // place.
  if (musicType >= 0 && musicType < std::ssize(m_musicTypeTextures)) {
    m_musicType->SetSprite(m_musicTypeTextures[musicType]);
    // The dialog is used again for later cards, so a placement still waiting from the last opening
    // is stopped before a new one starts.
    m_placing.Stop();
    m_placing = StartTask(PlaceMark());
  }
  BaseDialog::Open();
}

Task SwapConfirmationDialog::PlaceMark() {
  co_await NextFrame{};  // the message is laid out in its box
  const std::string& message = m_drscription->GetText();
  // This is a position in bytes, so it is compared with each letter's offset and not with its
  // index in the layout: a character of several bytes earlier in the message would make the two
  // differ.
  const size_t at = message.find(MARK_PLACE);
  if (at == std::string::npos) co_return;
  const TextLayout layout = m_drscription->LayoutOf(message);
  const auto letter = std::ranges::find(layout.letters, static_cast<int>(at), &TextLayout::Letter::offset);
  if (letter == layout.letters.end()) co_return;
  // The middle between the letter's top left and bottom right corners, in the message's own place.
  const float height = layout.fontSize * TextLayout::LINE_HEIGHT;
  // Half the width is added and half the height taken away, as y falls towards the bottom. A
  // letter at (40, -10) that is 20 wide and 24 high puts the mark at (50, -22).
  m_musicType->GetTransform().SetLocalPosition(
      Vec2{letter->position.x + letter->width / 2, letter->position.y - height / 2});
}

// The grid

DESCRIBE(SupporterOrderSelectCardList) { REQUIRED_FIELDS(m_OrderSprites); }

void SupporterOrderSelectCardList::SetOrderSprite(std::map<int64_t, int> deckIndexes) {
  m_deckIndexes = std::move(deckIndexes);
}

void SupporterOrderSelectCardList::ShowDeckBadge(SceneCardIcon& icon, const CardDTO& card) const {
  const auto found = m_deckIndexes.find(card.ID());
  // A card that is in no deck gets index 0, as one mapped to 0 does. ShowOrder is called for these
  // as well, so that an icon that carried a badge before loses it.
  const int deckIndex = found == m_deckIndexes.end() ? 0 : found->second;
  if (deckIndex >= 0 && deckIndex < std::ssize(m_OrderSprites)) icon.SetOrderSprite(m_OrderSprites[deckIndex]);
  icon.ShowOrder(deckIndex > 0);
}

void SupporterOrderSelectCardList::AddCard(const Shared<CardDTO>& card) {
  if (!card || card->ID() == 0) return;
  // The icon is looked up before the base class adds the card: a card without an icon is left out
  // altogether.
  const Ref<SceneCardIcon> icon = m_data.iconManager->Find(*card);
  if (!icon) return;
  OrderSelectCardList::AddCard(card);
  ShowDeckBadge(*icon, *card);
  // The card that already sits in the chosen slot cannot be chosen again. An empty slot has no
  // selectCard, so then no card is disabled here.
  const bool isSelectedSlot = m_data.selectCard && m_data.selectCard->ID() == card->ID();
  icon->SetEnable(!isSelectedSlot);
  // A leader cannot fill an empty slot: it is greyed, and its tap is answered with the reason.
  icon->SetGray(!m_data.selectCard && m_LeaderCards.contains(card->ID()));
}

// The page

DESCRIBE(SupporterOrderSelectCardPage) { REQUIRED_FIELDS(m_swapConfirmDialogPrefab, m_ImpossibleSwapMessage); }

void SupporterOrderSelectCardPage::Setup(Shared<OrderIconManager> iconManager, bool useLongPress,
                                         Shared<Sprite> specialEventSpSprite) {
  // The map is built anew at each Setup, and before the base Setup, so that whatever the base sets
  // going finds it complete.
  m_CardDeckIndexDic.clear();
  for (const PutDeckDTO& deck : GetProxy<DeckProxy>().PutDecks()) {
    for (const auto& slot : deck.putCardDTOs) {
      // An id of 0 is an empty slot. Should a card turn up in two decks, the later deck's index
      // stays.
      if (slot.card_id != 0) m_CardDeckIndexDic[slot.card_id] = deck.deck_index;
    }
  }
  OrderSelectCardPage::Setup(std::move(iconManager), useLongPress, std::move(specialEventSpSprite));
}

void SupporterOrderSelectCardPage::SetLeaderCards() {
  std::set<int64_t> leaders;
  for (const Shared<DeckDTO>& deck : GetProxy<DeckProxy>().EditableDecks()) {
    if (const auto leader = deck->LeaderCard()) leaders.insert(leader->ID());
  }
  m_orderSelectCardList.As<SupporterOrderSelectCardList>()->SetLeaderCards(std::move(leaders));
}

void SupporterOrderSelectCardPage::PageReady() {
  m_orderSelectCardList.As<SupporterOrderSelectCardList>()->SetOrderSprite(m_CardDeckIndexDic);
}

bool SupporterOrderSelectCardPage::IsEmptyToLeaderCard(const CardDTO& card) {
  const DeckProxy& decks = GetProxy<DeckProxy>();
  // With a card in the chosen slot, a leader may be tapped; the rule holds for empty slots only.
  if (decks.SelectCard()) return false;
  return std::ranges::any_of(decks.EditableDecks(), [&](const Shared<DeckDTO>& deck) {
    const auto leader = deck->LeaderCard();
    return leader && leader->ID() == card.ID();
  });
}

bool SupporterOrderSelectCardPage::IsConfirmReplace(const CardDTO& card) {
  const auto found = m_CardDeckIndexDic.find(card.ID());
  // Index 0 counts as no deck, so such a card moves without a question. A card in deck 3 is asked
  // about while deck 1 is being edited, but not while deck 3 is.
  if (found == m_CardDeckIndexDic.end() || found->second == 0) return false;
  return found->second != GetProxy<DeckProxy>().SelectEditableDeck()->DeckIndex();
}

std::optional<int> SupporterOrderSelectCardPage::GetIncludedDeck(const CardDTO& card) {
  const auto& decks = GetProxy<DeckProxy>().EditableDecks();
  for (int index = 0; index < std::ssize(decks); ++index) {
    for (const auto& member : decks[index]->Cards()) {
      if (member && member->ID() == card.ID()) return index;
    }
  }
  return std::nullopt;
}

void SupporterOrderSelectCardPage::OnCardClick(Shared<CardDTO> card) {
  if (!card) return;
  // The leader rule comes first: a leader tapped for an empty slot is refused outright, even when
  // it belongs to another deck and would otherwise lead to the question.
  if (IsEmptyToLeaderCard(*card)) {
    PlaySe(SE::COM_OK);
    DialogBuilder::OpenOkDialog(m_ImpossibleSwapMessage.at(0), m_ImpossibleSwapMessage.at(1));
    return;
  }
  if (!IsConfirmReplace(*card)) return OrderSelectCardPage::OnCardClick(std::move(card));

  PlaySe(SE::COM_OK);
  // The map dates from Setup, while this search reads the editable decks as they are now. If none
  // of them holds the card, the tap ends here.
  const auto holder = GetIncludedDeck(*card);
  if (!holder) return;
  // The dialog is cloned at the first need and kept. Its OK callback is set again for each tap,
  // because it holds the card in question.
  if (!m_swapConfirmDialog) {
    m_swapConfirmDialog = Clone(m_swapConfirmDialogPrefab, GetObject());
    m_swapConfirmDialog->SetActive(true);
  }
  // The holder is a position in the list of editable decks, whereas the feel type goes by deck
  // index, so the deck is asked for its own.
  const int deckIndex = GetProxy<DeckProxy>().EditableDecks()[*holder]->DeckIndex();
  m_swapConfirmDialog->SetOkCallback(Bind(this, [this, card] {
    m_swapConfirmDialog->Close(Bind(m_swapConfirmDialog, [dialog = m_swapConfirmDialog] { dialog->SetActive(false); }));
    // This calls the core step directly. OnCardClick would find the card still mapped to the other
    // deck and ask again.
    OnCardClickCore(card);
  }));
  m_swapConfirmDialog->Open(MusicTypeOf(SeriesDeckDTO::GetDeckFeelType(deckIndex)));
}

}  // namespace tunora
