#pragma once

#include "records/card/card_master_dto.h"

namespace tunora {

/// The gacha and the cards, at most ten, that the gacha animation viewer has chosen. A card is either choosable or
/// chosen: choosing moves it to the end of the chosen ones, removing it back to the end of the choosable ones.
class GachaAnimViewerSetting {
 public:
  using Card = Shared<CardMasterDTO>;
  static constexpr int MAX_SELECTED = 10;

  void Setup(std::vector<Card> allCardMasters) { m_allCardMasters = std::move(allCardMasters); }
  const std::vector<Card>& GetAllCardMasters() const { return m_allCardMasters; }

  /// Empty until one is chosen.
  const std::string& GetGachaCode() const { return m_selectedGachaCode; }
  void SetGachaCode(std::string code) { m_selectedGachaCode = std::move(code); }

  /// In the order chosen.
  const std::vector<Card>& GetSelectedCards() const { return m_selectedCards; }
  int Count() const { return static_cast<int>(m_selectedCards.size()); }

  /// Chooses the last choosable card of that code. `failure` runs when ten are chosen or there is no such card.
  void AddSelectCard(const std::string& id, const Action<Card>& success, const Action<>& failure);
  void AddSelectCard(const Card& card, const Action<Card>& success, const Action<>& failure);
  /// Gives back the last chosen card of that card's code. `failure` runs when no such card is chosen.
  void RemoveSelectCard(const Card& card, const Action<Card>& success, const Action<>& failure);

  /// "N", "R", "SR" or "SSR"; "N" when none is chosen.
  std::string GetHighestRarityStr() const;

 private:
  std::vector<Card> m_allCardMasters;
  std::vector<Card> m_selectedCards;
  std::string m_selectedGachaCode;
};

}  // namespace tunora
