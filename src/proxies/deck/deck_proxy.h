#pragma once

#include "foundation/async/answer.h"
#include "records/deck/deck_dto.h"
#include "records/deck/put_deck_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class DeckCostumeDTO;
class LoginDTO;
class UserProxy;

/// The state of a deck edit, which the deck screens, the song selection and the series event share. An `index` is a
/// position in EditableDecks, a `deckIndex` is a deck's number, and a `cardIndex` is a value of DeckDTO::CardIndex.
class DeckProxy : public MasterUsableProxy {
 public:
  using Decks = std::vector<Shared<DeckDTO>>;
  using EmptyDeckFactory = std::function<Shared<DeckDTO>(int deckIndex, bool isMain, Shared<Parameters> rates)>;

  /// Starts an edit of these very records, so changes show everywhere at once.
  void InitializeEditableDecks(const Decks& decks, const Shared<Parameters>& roomObjectRates, int deckLimit);
  void InitializeEditableDecksForSeries(const Decks& decks, const Shared<Parameters>& roomObjectRates, int deckLimit);
  bool IsInitializeEditableDecks() const { return !m_PutDecks.empty(); }

  const std::vector<Shared<DeckDTO>>& EditableDecks() const { return m_Decks; }
  const std::vector<PutDeckDTO>& PutDecks() const { return m_PutDecks; }
  const Shared<DeckDTO>& SelectEditableDeck() const { return m_Decks.at(m_SelectEditableDeckIndex); }
  int SelectEditableDeckIndex() const { return m_SelectEditableDeckIndex; }
  void SetSelectEditableDeckIndex(int index) { m_SelectEditableDeckIndex = index; }
  int SelectCardIndex() const { return m_SelectCardIndex; }
  void SetSelectCardIndex(int cardIndex) { m_SelectCardIndex = cardIndex; }
  const Shared<CardDTO>& SelectCard() const { return m_SelectCard; }
  void SetSelectCard(Shared<CardDTO> card) { m_SelectCard = std::move(card); }
  // Both give 0 when no deck fits.
  int GetDeckArrayIndex(int deckIndex) const;
  int GetDeckArrayIndex(MusicFeelTypes recommendedFeelType) const;
  /// Where the selected copy holds the card; -1 for none, or a card that it does not hold.
  int SelectCardIndexOf(const Shared<CardDTO>& card) const;

  /// No card empties the position.
  void ChangeCard(int index, int cardIndex, const Shared<CardDTO>& changeCard);
  /// For series decks, which share no card: the replaced card goes to where the new one was.
  void SwapChangeCard(int index, int cardIndex, const Shared<CardDTO>& changeCard);
  void ChangeCostume(int index, int cardIndex, const Shared<CostumeMasterDTO>& costume);
  /// With `isExclusiveLeader` the leader stays.
  void BreakupDeck(int index, const Shared<Parameters>& roomObjectRates, const EmptyDeckFactory& createEmptyDeck,
                   bool isExclusiveLeader);
  /// Whether all cards and costumes are as last saved.
  bool IsCompareDecks() const;
  /// Whether every series deck has a leader.
  bool SeriesDeckCheck() const;

  // The two saves send nothing, and call back at once, when nothing has changed.
  Answer<> RequestDeck(Shared<LoginDTO> login);
  Answer<> RequestSeriesDeck(const std::string& eventMasterCode);
  /// Delivers the server's objection, or "". The caller renames the deck record.
  Answer<std::string> RequestChangeName(int deckIndex, const std::string& name);
  Answer<Shared<DeckCostumeDTO>> RequestDeckCostume(int64_t cardId);

  /// Selects the stored position, or the first deck when the one there has no leader.
  int GetOrderIndex(const UserProxy& userProxy);
  /// Selects and stores.
  void SetOrderIndex(int index);
  void SaveOrderIndex(int index);
  /// Five for each of the player's decks, with none for an empty position.
  std::vector<Shared<CardDTO>> GetDeckCards(const UserProxy& userProxy) const;

 private:
  void StartEdit(Decks decks);
  static Decks FillUp(const Decks& decks, const Shared<Parameters>& rates, int deckLimit,
                      const EmptyDeckFactory& createEmptyDeck);
  int StoredOrderIndex() const;

  int m_SelectEditableDeckIndex = 0;
  int m_SelectCardIndex = 0;
  Shared<CardDTO> m_SelectCard;
  Decks m_Decks;
  /// One for each of m_Decks: what a save would send, and what was last saved.
  std::vector<PutDeckDTO> m_PutDecks;
  std::vector<PutDeckDTO> m_prevPutDecks;
};

}  // namespace tunora
