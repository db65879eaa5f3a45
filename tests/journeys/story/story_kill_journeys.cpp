#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game is killed at random frames of a story read to its end and a story unlocked with keys; see
/// tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// A story without a song that pays gold, and a story that its episode before and two keys open.
constexpr char PROLOGUE[] = "story_30_0150_0000";
constexpr char EPISODE_1[] = "story_30_0150_0001";
constexpr char KEY_STORY[] = "story_30_0150_0002";

// A story read to its end and a story unlocked with keys, killed at any frame from the last tap to the answer's
// dialog: after the restart the story's rewards were given once or not at all, and the keys taken once or not at all,
// as the server's record of the reading and of the unlock says.
KILL_JOURNEY(a_story_clear_and_a_key_unlock_killed_at_any_moment_pay_and_take_at_most_once) {
  // Players past the tutorial, whose story scene reports no tutorial step.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  constexpr int PROLOGUE_GOLD = 1000;
  constexpr int KEYS = 3;
  constexpr int KEY_COST = 2;
  struct Held {
    int gold = 0;
    int keys = 0;
    bool read = false;
    bool unlocked = false;
  };
  const auto readHeld = [this](const std::string& uniqueId) {
    Held held;
    const std::string playerId = Query("select player_id from devices where unique_id = ?", {uniqueId});
    Server().WithWorld([&](local::World& world) {
      local::Player& player = *world.FindPlayer(std::stoll(playerId));
      held = {player.State<local::UserState>().gold, local::ItemCount(player, "STORY_KEY"),
              local::HasReadStory(player, PROLOGUE), local::Owns(player, "StoryMaster", KEY_STORY)};
    });
    return held;
  };
  const auto setUp = [&](const std::string& device) {
    const Identity identity = Play({.device = device}, [](Player& player) {
      SettleAtHome(player);
      return IdentityAtHome();
    });
    const std::string playerId = Query("select player_id from devices where unique_id = ?", {identity.uniqueId});
    Server().WithWorld([&](local::World& world) {
      local::Player& player = *world.FindPlayer(std::stoll(playerId));
      local::AddItem(player, "STORY_KEY", KEYS);
      local::MarkStoryRead(player, EPISODE_1);
    });
    return identity;
  };
  // Each ends where the tap of `live` is taken at once, so that the kills fall in what that tap sets off.
  const auto toMoment = [&](Player& player, bool isClear) {
    // From Home, by the menu's event chapters, to the chapter of the prologue and the key story.
    OpenStoryMenu(player);
    OpenEventChapter(player, "Sunset Rivals");
    if (isClear) {
      player.Tap(StoryRow(1));
      player.WaitForScene("VazararovScene");
      ReadStoryLines(player, {"A letter from the school"});
      // A tap before the last line is typed out would only complete it.
      WaitForTheWholeLine(player, "Floodlights");
      player.Settle();
      return;
    }
    player.Tap(StoryRow(3));
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Settle();
    player.Tap("StoryUnLockPopUp/Release");
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.Settle();
  };
  const auto live = [](Player& player, bool isClear) {
    if (isClear) {
      player.Tap("TapPanel");
      player.WaitFor("StoryRewardPopup/Close");
    } else {
      player.Tap("ReleaseStoryPopUp/Ok");
      player.WaitForText("Story Unlocked!");
    }
  };

  std::map<std::string, Held> before;
  for (const bool isClear : {true, false}) {
    KillAtRandomFramesOf(KilledMoment{.name = isClear ? "story clear" : "key unlock",
                                      .setUp =
                                          [&](const std::string& device) {
                                            const Identity identity = setUp(device);
                                            before[device] = readHeld(identity.uniqueId);
                                            return identity;
                                          },
                                      .prepare = [&toMoment, isClear](Player& player) { toMoment(player, isClear); },
                                      .live = [&live, isClear](Player& player) { live(player, isClear); },
                                      .check =
                                          [&, isClear](const std::string& device, const Identity& identity, bool) {
                                            const Identity after = Play({.device = device}, Restart);
                                            EXPECT_EQ(after.userId, identity.userId);
                                            const Held held = readHeld(after.uniqueId);
                                            const Held& heldBefore = before.at(device);
                                            if (isClear) {
                                              EXPECT_EQ(held.gold - heldBefore.gold, held.read ? PROLOGUE_GOLD : 0)
                                                  << "the rewards were given twice, or without the story being read";
                                            } else {
                                              EXPECT_EQ(held.keys, held.unlocked ? KEYS - KEY_COST : KEYS)
                                                  << "the keys were taken twice, or for nothing";
                                            }
                                          }},
                         DEFAULT_KILLS / 2, isClear ? 47 : 48);
  }
}

}  // namespace
}  // namespace tunora::journey
