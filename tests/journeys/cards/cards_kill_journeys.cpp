#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/training.h"
#include "proxies/card/training_proxy.h"
#include "records/card/card_nodes_dto.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/training.h"

/// The game is killed at random frames of a training paid with gems or with balls and of a card's level-up; see
/// tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;
constexpr int LEVEL_UP_KILLS = 1;
/// A new player's leader, whose first node takes two blue balls or 10 gems.
constexpr char TRAINED_CARD[] = "card_1101";
constexpr char TRAINED_NODE[] = "board_1101_01";
constexpr char BLUE_BALLS[] = "NODE_BLUE";

/// A way to pay for the training: the node dialog's choice that leads to it, if any, the tap that pays, and what it
/// takes from the books (by JSON pointer).
struct TrainingPayment {
  const char* name;
  const char* choice;
  const char* pay;
  const char* cost;
  int price;
};
constexpr TrainingPayment BALLS{"training with balls", nullptr, "TrainingDialog/TrainingButton", "/balls", 2};
constexpr TrainingPayment GEMS{"training for gems", "TrainingDialog/PulseGem/Cost", "UseStoneDialog/Ok", "/gems/free",
                               10};

/// What a training pays and gives: gems, balls, the times the node was trained and the card's spirit, which it raises.
Json TrainingBooks(local::Player& player) {
  const auto& boards = player.State<local::TrainingState>().boardsByCard;
  const bool isTrained = boards.contains(TRAINED_CARD) && boards.at(TRAINED_CARD).timesByNode.contains(TRAINED_NODE);
  return JsonObject{{"gems", Gems(player)},
                    {"balls", local::ItemCount(player, BLUE_BALLS)},
                    {"trained", isTrained ? boards.at(TRAINED_CARD).timesByNode.at(TRAINED_NODE) : 0},
                    {"spirit", local::FindCard(player, TRAINED_CARD)->parameter_a}};
}

class TrainingKillJourney : public KillJourney {
 protected:
  /// The training of the first node of a new player's leader, paid as `payment` says. After each restart the board
  /// shows the node open when it was paid; when it was not, training it now pays as the uncut moment did.
  PaidMoment TrainingMoment(const TrainingPayment& payment, Action<local::Player&> give) {
    const auto toPayment = [payment](Player& player) {
      player.Tap(TrainingNodePath(1));
      if (payment.choice) player.Tap(payment.choice);
      // The moment begins with a tap on the question once it stands still.
      player.PointOf(payment.pay);
    };
    const auto pay = [payment](Player& player) {
      player.Tap(payment.pay);
      player.WaitUntilGone("TrainingDialog");
    };
    return PaidMoment{
        .name = payment.name,
        .setUp = Given(std::move(give)),
        .prepare =
            [toPayment](Player& player) {
              OpenTraining(player, TRAINED_CARD);
              toPayment(player);
            },
        .live =
            [pay](Player& player) {
              pay(player);
              player.WaitUntil("the node open", [] { return Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(1); });
            },
        .books = TrainingBooks,
        .call = "PUT /api/card_nodes",
        .changes = {{payment.cost, -payment.price}, {"/trained", 1}},
        .afterRestart =
            [this, toPayment, pay](const std::string& device, const Identity& identity, bool isPaid,
                                   const Json& uncut) {
              const bool isOpen = Play({.device = device}, [&](Player& player) {
                OpenTraining(player, TRAINED_CARD);
                const bool wasOpen = Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(1);
                if (!wasOpen) {
                  toPayment(player);
                  pay(player);
                }
                return wasOpen;
              });
              EXPECT_EQ(isOpen, isPaid) << "the board shows what the server did";
              WithAccount(identity.uniqueId, [&](local::Player& player) {
                EXPECT_EQ(TrainingBooks(player), uncut) << "the node was paid twice, or could not be trained";
              });
            }};
  }
};

KILL_JOURNEY(a_training_paid_with_balls_killed_at_any_moment_is_paid_once_or_not_at_all, TrainingKillJourney) {
  KillAtRandomFramesOf(TrainingMoment(BALLS, nullptr), GEM_KILLS, 19);
}

KILL_JOURNEY(a_training_paid_with_gems_is_paid_once_whenever_it_is_killed, TrainingKillJourney) {
  KillAtRandomFramesOf(TrainingMoment(GEMS,
                                      [](local::Player& player) {
                                        local::PayItem(player, BLUE_BALLS, local::ItemCount(player, BLUE_BALLS));
                                      }),
                       5, 21);
}

// The lessons' card is raised two levels; the rig's books check that it is bought whole, once, or not at all.
KILL_JOURNEY(a_kill_in_a_level_up_restarts_as_the_same_player_and_buys_it_whole_or_not_at_all) {
  KillAtRandomFramesOf(
      BookedMoment{.name = "level-up",
                   .setUp = [this](const std::string& device) { return std::optional(NewPlayer(device)); },
                   .prepare =
                       [](Player& player) {
                         ReachCardList(player);
                         OpenCardDetail(player, LESSONS_CARD);
                         player.Tap("Actions/LevelUp");
                         player.WaitFor("LevelUpPanel/Popup/Decide");
                         player.Settle();
                         player.Tap("Steps/Plus");
                         player.Tap("Steps/Plus");
                       },
                   .live =
                       [](Player& player) {
                         player.Tap("LevelUpPanel/Popup/Decide");
                         player.WaitFor("LevelUpEffect/Burst");
                         player.WaitUntilGone("LevelUpEffect/Burst");
                       }},
      LEVEL_UP_KILLS, 45);
}

}  // namespace
}  // namespace tunora::journey
