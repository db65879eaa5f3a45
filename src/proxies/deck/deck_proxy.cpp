/*
 * Holds a deck edit as two lists kept in step: the records that screens show, and the plain copies
 * that a save sends. StartEdit fills both and takes the copies as the saved baseline; the edit
 * methods then change record and copy at the same position. RequestDeck sends the copies if they
 * differ from the baseline, which moves on when the reply comes. An edit has to be started before
 * a position is used, as the lists are empty until then.
 */
#include "proxies/deck/deck_proxy.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/utils/utils.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/deck/deck_costume_dto.h"
#include "records/deck/put_change_name_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/deck_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

constexpr const char* ORDER_INDEX_KEY = "DeckProxyOrderIndex";
constexpr KeptValue ORDER_INDEX{"The deck last chosen"};
constexpr int MAIN_DECK_INDEX = 1;

PutDeckDTO EditCopyOf(const DeckDTO& deck) {
  PutDeckDTO copy{.deck_index = deck.DeckIndex(), .name = deck.Name()};
  const auto cardIds = deck.CardIds();
  const auto costumes = deck.Costumes();
  // One slot number runs through the ids, the costumes, the copy and CardIndexes, so all four have
  // to list the positions in the same order.
  for (size_t slot = 0; slot < cardIds.size(); ++slot) {
    // A card that cannot be shown is still the player's, and stays in its place until the player puts another there.
    if (const auto leftOut = deck.LeftOutCard(DeckDTO::CardIndexes[slot])) {
      copy.putCardDTOs[slot] = {leftOut->first, leftOut->second};
    } else {
      copy.putCardDTOs[slot] = {cardIds[slot], costumes[slot] ? costumes[slot]->Code() : ""};
    }
  }
  return copy;
}

}  // namespace

void DeckProxy::InitializeEditableDecks(const Decks& decks, const Shared<Parameters>& roomObjectRates, int deckLimit) {
  StartEdit(FillUp(decks, roomObjectRates, deckLimit, DeckDTO::CreateEmptyDeck));
  for (const auto& deck : m_Decks) deck->ResetFeelType();
  m_SelectEditableDeckIndex = StoredOrderIndex();
}

// Places decks by number, so number n lands at n - 1: with a limit of 3, decks numbered 3 and 1
// come back as 1, an empty 2, and 3. Null decks and numbers outside the limit are dropped, and of
// two with the same number the later one wins.
DeckProxy::Decks DeckProxy::FillUp(const Decks& decks, const Shared<Parameters>& rates, int deckLimit,
                                   const EmptyDeckFactory& createEmptyDeck) {
  Decks all(deckLimit);
  for (const auto& deck : decks) {
    if (deck && deck->DeckIndex() >= 1 && deck->DeckIndex() <= deckLimit) all[deck->DeckIndex() - 1] = deck;
  }
  for (int index = 0; index < deckLimit; ++index) {
    if (!all[index]) all[index] = createEmptyDeck(index + 1, false, rates);
  }
  return all;
}

void DeckProxy::StartEdit(Decks decks) {
  m_Decks = std::move(decks);
  m_PutDecks.clear();
  for (const auto& deck : m_Decks) m_PutDecks.push_back(EditCopyOf(*deck));
  m_prevPutDecks = m_PutDecks;
}

// Has to search, because the series edit sorts its decks and a number then no longer tells the
// position.
int DeckProxy::GetDeckArrayIndex(int deckIndex) const {
  const auto found = std::ranges::find(m_Decks, deckIndex, [](const auto& deck) { return deck->DeckIndex(); });
  return found == m_Decks.end() ? 0 : static_cast<int>(found - m_Decks.begin());
}

int DeckProxy::SelectCardIndexOf(const Shared<CardDTO>& card) const {
  const int index = m_SelectEditableDeckIndex;
  if (!card || index < 0 || index >= std::ssize(m_PutDecks)) return -1;
  const auto& slots = m_PutDecks[index].putCardDTOs;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    if (slots[slot].card_id != 0 && slots[slot].card_id == card->ID()) return slot;
  }
  return -1;
}

// Both at() calls come before SetCard, so a bad position throws before anything has changed. In
// the copy, a card already in the deck trades places: with ids 11 and 12, putting 12 first gives
// 12 and 11. A card already in its place swaps with itself, and a card new to the deck starts
// without the old card's costume.
void DeckProxy::ChangeCard(int index, int cardIndex, const Shared<CardDTO>& changeCard) {
  auto& slots = m_PutDecks.at(index).putCardDTOs;
  auto& slot = slots.at(cardIndex);
  m_Decks[index]->SetCard(static_cast<DeckDTO::CardIndex>(cardIndex), changeCard);
  if (!changeCard) {
    slot = {};
    return;
  }
  // Within the deck a card takes its costume along.
  const auto origin = std::ranges::find(slots, changeCard->ID(), &PutDeckDTO::PutCardDTO::card_id);
  if (origin != slots.end()) {
    std::swap(*origin, slot);
  } else {
    slot = {.card_id = changeCard->ID()};
  }
}

// The replaced card is read, and the new card's old place found, before anything moves; afterwards
// the search could find the new place instead. If deck X holds A and deck Y holds B, putting B in
// X first puts A in Y, then B in X. An empty target position therefore empties the place that the
// card left.
void DeckProxy::SwapChangeCard(int index, int cardIndex, const Shared<CardDTO>& changeCard) {
  const Shared<CardDTO> replaced = m_Decks.at(index)->GetCard(static_cast<DeckDTO::CardIndex>(cardIndex));
  for (int other = 0; other < std::ssize(m_Decks); ++other) {
    const auto ids = m_Decks[other]->CardIds();
    const auto found = std::ranges::find(ids, changeCard->ID());
    if (found == ids.end()) continue;
    ChangeCard(other, static_cast<int>(found - ids.begin()), replaced);
    break;
  }
  ChangeCard(index, cardIndex, changeCard);
}

void DeckProxy::ChangeCostume(int index, int cardIndex, const Shared<CostumeMasterDTO>& costume) {
  m_Decks.at(index)->SetCostume(static_cast<DeckDTO::CardIndex>(cardIndex), costume);
  m_PutDecks[index].putCardDTOs.at(cardIndex).costume_master_code = costume->Code();
}

// The old record is held here because its number, main flag, name and leader are still read after
// the factory's deck has taken its place. The leader goes in last, through ChangeCard, so that it
// reaches both the new record and the reset copy.
void DeckProxy::BreakupDeck(int index, const Shared<Parameters>& roomObjectRates,
                            const EmptyDeckFactory& createEmptyDeck, bool isExclusiveLeader) {
  const Shared<DeckDTO> old = m_Decks.at(index);
  m_Decks[index] = createEmptyDeck(old->DeckIndex(), old->IsMain(), roomObjectRates);
  m_Decks[index]->UpdateName(old->Name());
  m_PutDecks[index].Breakup();
  if (isExclusiveLeader) ChangeCard(index, static_cast<int>(DeckDTO::CardIndex::Leader), old->LeaderCard());
}

// Pairs the lists by position; two empty lists are equal, so a save before any edit sends nothing.
bool DeckProxy::IsCompareDecks() const {
  return std::ranges::equal(m_PutDecks, m_prevPutDecks, &PutDeckDTO::CompareDeck);
}

Answer<> DeckProxy::RequestDeck(Shared<LoginDTO> login) {
  Answer<> saved;
  // Both ways out run this, so the chosen position is stored even when no deck has changed. The
  // position is read when this runs, not when the request is made.
  const auto complete = [this, give = saved.Setter()] {
    give();
    SaveOrderIndex(m_SelectEditableDeckIndex);
  };
  if (IsCompareDecks()) {
    complete();
    return saved;
  }

  const PutDecksDTO sent{m_PutDecks, MAIN_DECK_INDEX};
  RequestJson<DecksVO>("/api/decks", CreatePutRequest().SetPayload(sent.CreatePutDecksVO()),
                       [=, this](Shared<DecksVO> vo) {
                         login->CreateDecks(vo->decks, MasterFinder());
                         // The baseline becomes what was sent, not m_PutDecks, which may have been
                         // edited further while the reply was on its way.
                         m_prevPutDecks = sent.decks;
                         complete();
                       });
  return saved;
}

Answer<std::string> DeckProxy::RequestChangeName(int deckIndex, const std::string& name) {
  Answer<std::string> answer;
  const auto request = CreatePutRequest().SetPayload(PutChangeNameDTO::CreatePutChangeNameVO(deckIndex, name));
  RequestJson<ChangeNameErrorVO>("/api/decks/change_name", request,
                                 [=, this, give = answer.Setter()](Shared<ChangeNameErrorVO> vo) {
                                   const std::string error = vo ? vo->error : "";
                                   const auto copy = std::ranges::find(m_PutDecks, deckIndex, &PutDeckDTO::deck_index);
                                   // The copy is looked up when the reply comes, as the edit may
                                   // have been restarted by then. A deck outside the edit is
                                   // skipped, and the answer is still given.
                                   if (error.empty() && copy != m_PutDecks.end()) copy->name = name;
                                   give(error);
                                 });
  return answer;
}

Answer<Shared<DeckCostumeDTO>> DeckProxy::RequestDeckCostume(int64_t cardId) {
  Answer<Shared<DeckCostumeDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("card_id", std::to_string(cardId));
  RequestJson<DeckCostumeVO>("/api/cards/deck_costume", request,
                             [this, give = answer.Setter()](Shared<DeckCostumeVO> vo) {
                               const auto costumes = MakeShared<DeckCostumeDTO>();
                               costumes->SetVO(vo, MasterFinder());
                               give(costumes);
                             });
  return answer;
}

int DeckProxy::GetOrderIndex(const UserProxy& userProxy) {
  const Decks decks = userProxy.LoginInfo()->Decks();
  const int stored = StoredOrderIndex();
  m_SelectEditableDeckIndex = stored;
  // The range tests must come first, as they guard decks[stored]. With 3 decks, a stored 5 selects
  // 0 and also overwrites the stored value.
  if (stored < 0 || stored >= std::ssize(decks) || !decks[stored]->LeaderCard()) SetOrderIndex(0);
  return m_SelectEditableDeckIndex;
}

void DeckProxy::SetOrderIndex(int index) {
  m_SelectEditableDeckIndex = index;
  SaveOrderIndex(index);
}

void DeckProxy::SaveOrderIndex(int index) { SetWritableMaster(ORDER_INDEX, ORDER_INDEX_KEY, std::to_string(index)); }

// Text that does not start with a number reads as 0, which selects the first deck.
int DeckProxy::StoredOrderIndex() const { return std::atoi(GetWritableMaster(ORDER_INDEX_KEY).c_str()); }

std::vector<Shared<CardDTO>> DeckProxy::GetDeckCards(const UserProxy& userProxy) const {
  std::vector<Shared<CardDTO>> cards;
  for (const auto& deck : userProxy.LoginInfo()->Decks()) std::ranges::copy(deck->Cards(), std::back_inserter(cards));
  return cards;
}

}  // namespace tunora
