/*
 * Moves cards between two lists, the choosable and the chosen, and reports the result through a
 * success or failure action. `success` runs only after both lists have changed, so a callback that
 * reads the count or the highest rarity sees the new state.
 */
#include "devtools/gacha_viewer/gacha_anim_viewer_setting.h"

#include "foundation/utils/utils.h"

namespace tunora {
namespace {

using Card = GachaAnimViewerSetting::Card;

/// The last card of that code, or the end.
std::vector<Card>::iterator FindLast(std::vector<Card>& cards, const std::string& code) {
  // base() of a reverse iterator is one past the match, hence std::prev: for codes A, B, A a
  // search for A has base() 3 and returns index 2.
  const auto found = std::find_if(cards.rbegin(), cards.rend(), [&](const Card& card) { return card->Code() == code; });
  return found == cards.rend() ? cards.end() : std::prev(found.base());
}

}  // namespace

void GachaAnimViewerSetting::AddSelectCard(const std::string& id, const Action<Card>& success,
                                           const Action<>& failure) {
  const auto found = FindLast(m_allCardMasters, id);
  if (found == m_allCardMasters.end()) return Utils::Call(failure);
  AddSelectCard(*found, success, failure);
}

void GachaAnimViewerSetting::AddSelectCard(const Card& card, const Action<Card>& success, const Action<>& failure) {
  if (Count() >= MAX_SELECTED) return Utils::Call(failure);
  // The overload by code passes a reference into m_allCardMasters, and the erase below would leave
  // that reference on another card or past the end. The copy outlives the erase.
  const Card chosen = card;
  if (const auto found = std::ranges::find(m_allCardMasters, chosen); found != m_allCardMasters.end()) {
    m_allCardMasters.erase(found);
  }
  m_selectedCards.push_back(chosen);
  Utils::Call(success, chosen);
}

void GachaAnimViewerSetting::RemoveSelectCard(const Card& card, const Action<Card>& success, const Action<>& failure) {
  const auto found = m_selectedCards.empty() ? m_selectedCards.end() : FindLast(m_selectedCards, card->Code());
  if (found == m_selectedCards.end()) return Utils::Call(failure);
  const Card removed = *found;
  m_selectedCards.erase(found);
  m_allCardMasters.push_back(removed);
  Utils::Call(success, removed);
}

std::string GachaAnimViewerSetting::GetHighestRarityStr() const {
  static const char* const NAMES[] = {"N", "R", "SR", "SSR"};
  int highest = static_cast<int>(CardMasterDTO::RarityEnum::N);
  for (const Card& card : m_selectedCards) highest = std::max(highest, static_cast<int>(card->Rarity()));
  // Rarity numbers 1 to 4 pick the name, so 3 gives index 2, "SR"; the clamp keeps any other
  // number inside the array.
  return NAMES[std::clamp(highest, 1, 4) - 1];
}

}  // namespace tunora
