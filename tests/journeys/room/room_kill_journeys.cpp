#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/user.h"
#include "scenes/root/root.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "server/vo/card_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/room.h"

/// The game is killed at random frames of a gift in the room and an object's level-up finished with gems; see
/// tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// What the room shows of a growing object.
struct GrowthShown {
  int level = 0;
  bool isBuilding = false;
  RECORD_FIELDS(level, isBuilding)
};

// Killed at moments after a gift of a lucky charm to a room character was sent: after the restart the server took the
// charm once and raised the character once, or neither.
KILL_JOURNEY(a_room_gift_killed_on_its_way_is_given_once_or_not_at_all) {
  constexpr char CHARM[] = "RANK_UP_L";
  constexpr int CHARMS = 2;
  const auto books = [&](const std::string& uniqueId) {
    std::pair<int, int> charmsAndRanks{};
    WithAccount(uniqueId, [&](local::Player& player) {
      charmsAndRanks.first = local::ItemCount(player, CHARM);
      for (const auto& character : player.State<local::CharactersState>().characters)
        charmsAndRanks.second += character->rank;
    });
    return charmsAndRanks;
  };
  std::map<std::string, std::pair<int, int>> before;
  KillAtRandomFramesOf({.name = "room gift",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              WithAccount(identity.uniqueId,
                                          [&](local::Player& player) { local::AddItem(player, CHARM, CHARMS); });
                              before[device] = books(identity.uniqueId);
                              return identity;
                            },
                        .prepare =
                            [CHARM](Player& player) {
                              EnterRoomFromHome(player);
                              GiveFromGiftMenu(player, CHARM);
                              ChooseGiftReceiver(player);
                              player.Settle();
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("Check/Give");
                              player.WaitUntil("the gift's result", [] { return GiftPage() >= 5; });
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              Play({.device = device}, Restart);
                              const int answers = CountAnswers(identity.uniqueId, "PUT /api/characters/rank_up");
                              EXPECT_LE(answers, 1) << "a gift was answered twice";
                              const auto [charms, ranks] = before.at(device);
                              const auto [charmsAfter, ranksAfter] = books(identity.uniqueId);
                              fmt::print("  {} charms left.\n", charmsAfter);
                              EXPECT_TRUE((charmsAfter == charms && ranksAfter == ranks) ||
                                          (charmsAfter == charms - 1 && ranksAfter > ranks))
                                  << charmsAfter << " charms left and ranks " << ranks << " -> " << ranksAfter;
                              EXPECT_EQ(charmsAfter == charms - 1, answers == 1);
                            }},
                       3, 25);
}

// A room object's level-up finished at once for gems, from the finish-now page, killed at any frame from the tap to the
// machine's new level: after the restart the server finished it and took its gems once, or neither and the build goes
// on, and the room shows what the server has.
KILL_JOURNEY(a_room_level_up_finished_with_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  constexpr int LEVEL_UP_KILLS = 4;
  constexpr int GEMS = 100;
  /// What finishing the machine's second level at once costs, and how long its build takes.
  constexpr int FINISH_GEMS = 30;
  constexpr int BUILD_SEC = 3725;
  struct Held {
    int gems = 0;
    int level = 0;
    bool isBuilding = false;
  };
  const auto readHeld = [&](const std::string& uniqueId) {
    Held held;
    WithAccount(uniqueId, [&](local::Player& player) {
      const auto& user = player.State<local::UserState>();
      const local::Possession* owned = local::FindPossession(player, local::Category::ROOM_OBJECT, BALL_MACHINE);
      held = {.gems = user.freeGems + user.paidGems,
              .level = local::ObjectLevel(player, owned->id),
              .isBuilding = local::WorkOf(player, owned->id).levelUpRoom > 0};
    });
    return held;
  };
  const auto growth = [] { return BallMachine()->ObjectGrowth(); };
  KillAtRandomFramesOf(
      {.name = "room level-up finished with gems",
       .setUp =
           [&](const std::string& device) {
             const Identity identity = NewPlayer(device);
             // The room is made at its first entry, with its figures, which the machine's seed sends away.
             Play({.device = device}, EnterRoomFromHome);
             SeedBallMachine(Server(), 0);
             WithAccount(identity.uniqueId, [](local::Player& player) {
               SetGems(player, GEMS);
               // A build of the second level, begun ten minutes ago.
               const local::Possession* owned =
                   local::FindPossession(player, local::Category::ROOM_OBJECT, BALL_MACHINE);
               local::ObjectWork& work = local::WorkOf(player, owned->id);
               work.levelUpRoom = 1;
               work.levelUpStartedAt = player.world.now - 600;
               work.levelUpSec = BUILD_SEC;
             });
             return identity;
           },
       .prepare =
           [&](Player& player) {
             EnterRoomFromHome(player);
             player.WaitUntil("the build goes on", [&] { return growth()->IsBuilding(); });
             TakeBallMachine(player);
             // No bar places the finish-now command: what its button does opens the page.
             Room()->CanvasManager()->ObjectControlMenu()->SetState(
                 static_cast<int>(CampObjectManager::ControlState::STATE_LEVELUP_COMPLETE));
             player.WaitFor("object_levelup_meu/Complete/Buttons/Finish");
             player.Settle();
           },
       .live =
           [&](Player& player) {
             player.Tap("object_levelup_meu/Complete/Buttons/Finish");
             // Until the machine of the new level stands in the room.
             player.WaitUntil("the machine's new level", [&] {
               return growth()->ObjectLevel() == 2 && BallMachine()->ObjectData()->roomObjectGrade == 2 &&
                      !Root::Get().IsLoadingViewShowing();
             });
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const Held killed = readHeld(identity.uniqueId);
             const int answers = CountAnswers(identity.uniqueId, "PUT /api/room_objects/finish_level_up");
             fmt::print("  {}\n", killed.level == 2 ? "finished" : "not finished");
             EXPECT_LE(answers, 1) << "the finish was answered twice";
             EXPECT_TRUE((killed.level == 2 && killed.gems == GEMS - FINISH_GEMS && !killed.isBuilding) ||
                         (killed.level == 1 && killed.gems == GEMS && killed.isBuilding))
                 << "level " << killed.level << " with " << killed.gems << " gems";
             EXPECT_EQ(killed.level == 2, answers == 1);

             const GrowthShown shown = Play({.device = device}, [&](Player& player) {
               Restart(player);
               EnterRoomFromHome(player);
               player.Settle();
               return GrowthShown{growth()->ObjectLevel(), growth()->IsBuilding()};
             });
             EXPECT_EQ(shown.level, killed.level) << "the room shows what the server has";
             EXPECT_EQ(shown.isBuilding, killed.isBuilding);
             EXPECT_EQ(readHeld(identity.uniqueId).gems, killed.gems) << "the restart paid again";
           }},
      LEVEL_UP_KILLS, 3);
}

}  // namespace
}  // namespace tunora::journey
