#include "local_server/rules/new_player.h"

#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/deck_vo.h"

namespace tunora::local {
namespace {

constexpr char STARTING_NAME[] = "Rookie";
constexpr char STARTING_COMMENT[] = "Nice to meet you!";
constexpr int STARTING_GOLD = 20'000;
constexpr int STARTING_GEMS = 3'000;
constexpr int STARTING_GROWTH_POINTS = 5'000;

/// Makes up a full deck: the lessons' card first, and then the commonest cards of characters who have not joined yet.
void AddStartingCards(Player& player) {
  if (const auto* lesson = player.world.masters.Find<CardMasterVO>(TUTORIAL_CARD);
      lesson && IsReleased(*lesson, player.world.now)) {
    AddCard(player, TUTORIAL_CARD);
  }
  std::vector<CardMasterVO> cards = player.world.masters.All<CardMasterVO>();
  std::ranges::stable_sort(cards, {}, &CardMasterVO::rarity);
  for (const CardMasterVO& card : cards) {
    if (player.State<CardsState>().cards.size() >= DECK_CARDS.size()) return;
    if (IsReleased(card, player.world.now) && !FindCharacter(player, card.character_master_code)) {
      AddCard(player, card.code);
    }
  }
}

void AddDecks(Player& player) {
  const auto& cards = player.State<CardsState>().cards;
  for (int index = 1; index <= DECK_COUNT; ++index) {
    DeckVO deck{.deck_index = index, .name = fmt::format("Team {}", index), .is_main = index == 1};
    for (size_t position = 0; position < std::min(cards.size(), DECK_CARDS.size()); ++position) {
      deck.*DECK_CARDS[position] = cards[position]->id;
    }
    player.State<DecksState>().decks.push_back(MakeShared<DeckVO>(deck));
  }
}

}  // namespace

void SetUpNewPlayer(Player& player) {
  const World& world = player.world;
  player.State<UserState>() = {.name = STARTING_NAME,
                               .comment = STARTING_COMMENT,
                               .actionPoints = MaxActionPoints(player),
                               .actionPointsAt = world.now,
                               .gold = STARTING_GOLD,
                               .growthPoints = STARTING_GROWTH_POINTS,
                               .freeGems = STARTING_GEMS,
                               .tutorialStatus = world.conditions.newPlayerTutorialStatus,
                               .registeredAt = world.now,
                               .lastActiveAt = world.now};
  for (const StarterMasterVO& row : world.masters.All<StarterMasterVO>()) Grant(player, RewardOf(row));
  AddStartingCards(player);
  AddDecks(player);
}

}  // namespace tunora::local
