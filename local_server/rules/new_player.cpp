#include "local_server/rules/new_player.h"

#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "records/user/tutorial_statuses.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/deck_vo.h"

namespace tunora::local {
namespace {

constexpr char STARTING_NAME[] = "Rookie";
constexpr char STARTING_COMMENT[] = "Nice to meet you!";
constexpr int STARTING_GOLD = 20'000;
constexpr int STARTING_GEMS = 3'000;
constexpr int STARTING_GROWTH_POINTS = 5'000;

/// Makes up a full deck with the commonest cards of characters who have not joined yet, where the lessons' card stands
/// in for its character's. The player starts with them in every deck, so none of them is new.
void AddStartingCards(Player& player) {
  const Masters& masters = player.world.masters;
  const CardMasterVO* lesson = masters.Find<CardMasterVO>(TUTORIAL_CARD);
  if (lesson && !IsReleased(*lesson, player.world.now)) lesson = nullptr;
  std::vector<CardMasterVO> cards = masters.All<CardMasterVO>();
  std::ranges::stable_sort(cards, {}, &CardMasterVO::rarity);
  for (const CardMasterVO& card : cards) {
    if (player.State<CardsState>().cards.size() >= DECK_CARDS.size()) return;
    if (IsReleased(card, player.world.now) && !FindCharacter(player, card.character_master_code)) {
      const bool isLessons = lesson && card.character_master_code == lesson->character_master_code;
      AddCard(player, isLessons ? lesson->code : card.code).card->is_new = 0;
    }
  }
}

/// The lessons' card leads the first deck, in the place of the card that would have.
void AddDecks(Player& player) {
  std::vector<int64_t> members;
  for (const auto& card : player.State<CardsState>().cards) {
    if (members.size() < DECK_CARDS.size()) members.push_back(card->id);
  }
  std::vector<int64_t> first = members;
  if (const auto lesson = FindCard(player, TUTORIAL_CARD)) {
    if (const auto at = std::ranges::find(first, lesson->id); at != first.end()) std::iter_swap(first.begin(), at);
  }
  for (int index = 1; index <= DECK_COUNT; ++index) {
    DeckVO deck{.deck_index = index, .name = fmt::format("Team {}", index), .is_main = index == 1};
    const std::vector<int64_t>& order = index == 1 ? first : members;
    for (size_t position = 0; position < order.size(); ++position) deck.*DECK_CARDS[position] = order[position];
    player.State<DecksState>().decks.push_back(MakeShared<DeckVO>(deck));
  }
}

}  // namespace

void SetUpNewPlayer(Player& player) {
  const World& world = player.world;
  // The tutorial's second story brings a player the growth points that the lessons spend, as its reward.
  const bool hasSecondStoryAhead =
      world.conditions.newPlayerTutorialStatus < static_cast<int>(TutorialStatuses::StoryEnd2);
  player.State<UserState>() = {.name = STARTING_NAME,
                               .comment = STARTING_COMMENT,
                               .actionPoints = MaxActionPoints(player),
                               .actionPointsAt = world.now,
                               .gold = STARTING_GOLD,
                               .growthPoints = hasSecondStoryAhead ? 0 : STARTING_GROWTH_POINTS,
                               .freeGems = STARTING_GEMS,
                               .tutorialStatus = world.conditions.newPlayerTutorialStatus,
                               .registeredAt = world.now,
                               .lastActiveAt = world.now};
  for (const StarterMasterVO& row : world.masters.All<StarterMasterVO>()) Grant(player, RewardOf(row));
  AddStartingCards(player);
  AddDecks(player);
}

}  // namespace tunora::local
