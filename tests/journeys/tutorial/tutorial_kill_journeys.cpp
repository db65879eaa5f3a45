#include "local_server/rules/cards.h"
#include "local_server/rules/user.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "server/vo/card_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game is killed at random frames of a paying step of the lessons; see tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

// The card lesson's level-up is a step of the tutorial that pays: the server raises the lesson's card as far as the
// growth points buy, and takes them. Killed at any frame from the lesson's Decide to the step's answer, the restarted
// lessons take the step up again, and the card rose and was paid for once, as in lessons that nothing cut short.
KILL_JOURNEY(a_tutorial_step_killed_at_any_moment_pays_once_when_the_lessons_go_on) {
  using enum TutorialStatuses;
  constexpr int TUTORIAL_KILLS = 3;
  const std::string moment = "tutorial step";
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(TrainingPointObtaining));
  std::map<std::string, Identity> players;
  const auto booksOf = [&](const std::string& device) {
    journey::Books books;
    WithAccount(players.at(device).uniqueId, [&](local::Player& player) {
      const local::UserState& user = player.State<local::UserState>();
      books = {.gold = user.gold,
               .growthPoints = user.growthPoints,
               .lessonCardLevel = local::FindCard(player, local::TUTORIAL_CARD)->level,
               .status = user.tutorialStatus};
    });
    return books;
  };
  KillAtRandomFramesOf(
      {.name = moment,
       .setUp =
           [&](const std::string& device) {
             return players[device] = Play({.device = device}, [](Player& player) {
                      TakeLessonsUntil(player, "the card list's lesson", [] { return CurrentScene() == "CardList"; });
                      return Identity{.userId = Proxy<UserProxy>().LoginInfo()->User()->InquiryId(),
                                      .uniqueId = Root::Get().Proxy().UniqueId()};
                    });
           },
       .prepare =
           [](Player& player) {
             TakeLessonsUntil(player, "the level-up's decision", [] { return Player::CanTap("TutorialGuide/Decide"); });
           },
       .live =
           [](Player& player) {
             TakeLessonsUntil(player, "the step's answer", [] { return StatusOnDevice() >= CardLevelUp; });
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const journey::Books killed = booksOf(device);
             EXPECT_TRUE(killed.lessonCardLevel == 1 || killed.status == static_cast<int>(CardLevelUp))
                 << "the card rose without the step";
             const std::string restarted = Play({.device = device}, [](Player& player) {
               TakeLessonsUntil(player, "the training lesson",
                                [&] { return CurrentScene() == "Training" && StatusOnServer(player) >= CardLevelUp; });
               return Root::Get().Proxy().UniqueId();
             });
             EXPECT_EQ(restarted, identity.uniqueId);
             // The moment was measured in lessons that nothing cut short.
             journey::Books books = booksOf(device);
             journey::Books straight = booksOf(moment + "_measure");
             EXPECT_GE(books.status, static_cast<int>(CardLevelUp));
             books.status = straight.status = 0;
             EXPECT_EQ(ToJson(books), ToJson(straight)) << "the step was paid twice, or not at all";
           }},
      TUTORIAL_KILLS, 2);
}

}  // namespace
}  // namespace tunora::journey
