/*
 * Opens other players' profiles from home, from a ranking and after a room visit, and checks the
 * texts, the buttons and where back leads. A rival is first prepared on the local server, then the
 * profile is called by display code and read from the screen. The friend actions change state on
 * the server, so the page is opened again to see the new relation. One journey serves a canned
 * profile instead, for a relation and a room setting that the prepared rival does not have.
 */
#include "engine/core/scene.h"
#include "engine/format/date_time.h"
#include "engine/widgets/button.h"
#include "local_server/rules/profile.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/user.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/room/camp_proxy.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/room/scene/camp_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

constexpr char RIVAL_COMMENT[] = "Rallies all afternoon.";

// Counts the requests the server has received at this path. The lambda captures nothing and gets
// the path as an argument, as do the others here that need a value on the server.
int Calls(Player& player, const std::string& path) {
  return player.OnServer(
      [](local::LocalServer& server, std::string path) { return static_cast<int>(server.Calls(path).size()); }, path);
}

// A button that is missing and one that is disabled both give false, so a false result alone does
// not prove that the button is on screen.
bool CanPress(const std::string& button) {
  const auto found = Sight::FindAll(button);
  return !found.empty() && found.front()->GetComponent<Button>()->Interactable();
}

/// A rival who was last seen `secondsAgo`, with a comment and three titles; gives their display code.
std::string PrepareRival(Player& player, int64_t secondsAgo) {
  // Changes the first rival found and stops there. The code is carried out through a captured
  // string, which would stay empty if the world had no rival.
  return player.OnServer(
      [](local::LocalServer& server, int64_t secondsAgo) {
        std::string code;
        const int64_t now = server.Now();
        server.WithPlayer([&](local::Player& me) {
          local::AddRivals(me.world);
          for (local::Player* other : me.world.Players()) {
            if (!local::IsRival(*other)) continue;
            other->State<local::UserState>().comment = RIVAL_COMMENT;
            // The time is stored as an absolute moment, so the age shown on the page goes on
            // growing after this call.
            other->State<local::UserState>().lastActiveAt = now - secondsAgo;
            local::Grant(*other, {"DecorationMaster", "deco_expert", 1});
            local::Grant(*other, {"DecorationMaster", "deco_doubles", 1});
            std::vector<int64_t> worn;
            // Everything the rival owns after the two grants is worn, including titles owned
            // before, and the list replaces the earlier one.
            for (const auto& title : local::OwnedDecorations(*other)) worn.push_back(title->id);
            other->State<local::ProfileState>().decorationIds = worn;
            code = local::DisplayCode(*other);
            break;
          }
        });
        return code;
      },
      secondsAgo);
}

/// As every screen that shows a player does: names the player, and calls the profile.
void OpenProfileOf(const std::string& code) {
  // The code travels in a static and not in the scene call, so it has to be set before the scene
  // is called. An empty code stands for the player's own profile.
  Profile::DisplayCode = code;
  Scene::FindComponent<UISceneBase>()->FadeOutAndCallScene(SceneName::Profile, true);
}

void WaitForPage(Player& player) {
  player.WaitForScene("Profile");
  // The scene can be current before its page is there, so the name is awaited as well, and then
  // the page is left to come to rest.
  player.WaitFor("ProfilePage/Info/Name");
  player.Settle();
}

JOURNEY(profile, another_player_shows_a_profile_and_answers_friend_actions) {
  Play([](Player& player) {
    SettleAtHome(player);
    // 3 * 3600 + 120 seconds are 3 h 2 min, which the page words as 3 h. The journey has most of
    // an hour before the age reaches 4 h.
    const std::string rival = PrepareRival(player, 3 * 3600 + 120);
    OpenProfileOf(rival);
    WaitForPage(player);
    player.ShotAsItIs("profile");
    EXPECT_EQ(player.TextOf("ProfilePage/Comment/Text"), RIVAL_COMMENT);
    EXPECT_EQ(player.TextOf("ProfilePage/LastLogin"), "Last active 3 h ago");
    // Of the three relation buttons only the one that fits a stranger may show: request, and
    // neither cancel nor remove.
    EXPECT_TRUE(Player::Sees("Request"));
    EXPECT_FALSE(Player::Sees("CancelRequest") || Player::Sees("RemoveFriend"));
    EXPECT_TRUE(CanPress("Visit")) << "a room open to all";

    player.Tap("FrameSwitch");
    player.Shot("figure");
    EXPECT_TRUE(Player::Sees("Figure/Slot/ChibiChara") || Player::Sees("Figure/Slot")) << "the figure stands";
    player.Tap("DecorationFrame/Holder2/DecorationIcon");
    player.WaitFor("DecorationDetailDialog/Ok");
    player.Shot("title_detail");
    EXPECT_EQ(player.TextOf("DecorationDetailDialog/Name"), "Centre Court");
    player.Tap("DecorationDetailDialog/Ok");
    player.WaitUntilGone("DecorationDetailDialog");

    player.Tap("Request");
    player.WaitFor("FriendDialog/Yes");
    player.Shot("request_dialog");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("Your friend request has been sent.");
    player.Shot("request_sent");
    EXPECT_FALSE(Player::Sees("FriendDialog/Window")) << "the question leaves as its result opens";
    player.TapText("OK");
    player.WaitUntilGone("SystemDialog");
    EXPECT_TRUE(Player::Sees("CancelRequest")) << "shown as sent, though the rival has already answered";
    // One tap on Yes has sent exactly one request.
    EXPECT_EQ(Calls(player, "/api/friends/send_request"), 1);

    // The page still offers to withdraw, but on the server the request has been answered by now,
    // so the server's refusal is what gets tested here.
    player.Tap("CancelRequest");
    player.WaitFor("FriendDialog/Yes");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("That request has been answered.");
    player.Shot("withdraw_refused");
    player.TapText("OK");
    player.WaitUntilGone("SystemDialog");
    EXPECT_TRUE(Player::Sees("CancelRequest")) << "a refusal changes nothing";

    player.PressBack();
    player.WaitForScene("Home");

    // Now friends: the friendship can end, and the room is open.
    OpenProfileOf(rival);
    WaitForPage(player);
    // The first page kept its old state after the refusal. Only this newly opened one shows the
    // friendship.
    EXPECT_TRUE(Player::Sees("RemoveFriend"));
    EXPECT_TRUE(Player::Sees("Relation/Friend"));
    player.ShotAsItIs("friend");
    player.Tap("Visit");
    player.WaitForScene("OtherCamp");
    // The visit records whose room is open and that back leads to the profile. The back press
    // below relies on this to land on the profile and not on home.
    EXPECT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes, std::vector<std::string>{rival});
    EXPECT_TRUE(Proxy<CampProxy>().RoomVisits().return2Profile);
    player.WaitUntil("the room", [] {
      const auto room = Scene::FindComponent<CampManager>();
      return room && room->IsSetupEnd();
    });
    player.Shot("rivals_room");
    player.PressBack();
    WaitForPage(player);
    player.PressBack();
    player.WaitForScene("Home");

    OpenProfileOf(rival);
    WaitForPage(player);
    // The visit from before must not linger: a profile opened from home starts with an empty list
    // of room owners.
    EXPECT_TRUE(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.empty()) << "not opened from a room";
    player.Tap("RemoveFriend");
    player.WaitFor("FriendDialog/Yes");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("You are no longer friends.");
    player.TapText("OK");
    player.WaitUntilGone("SystemDialog");
    // Unlike the sent request, ending the friendship is checked on the same page, which must
    // switch to the buttons and the mark of a stranger without being opened again.
    EXPECT_TRUE(Player::Sees("Request"));
    EXPECT_TRUE(Player::Sees("Relation/Other"));
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(profile, the_buttons_follow_the_relation_and_the_room_setting) {
  Play([](Player& player) {
    SettleAtHome(player);
    const std::string rival = PrepareRival(player, 5 * 24 * 3600);
    // A player who has sent a request, and whose room only friends may visit.
    player.OnServer(
        [](local::LocalServer& server, std::string code) {
          // This answer replaces the server's own for the path, so the page shows its values and
          // not the rival's stored ones. A last activity at Unix second 1 lies decades back and
          // gives "3+ days ago", the wording without an exact count.
          server.Serve("/api/user_profile/show_profile",
                       R"({"user": {"name": "Mika", "comment": "Doubles?", "rank": 12, "last_actived_at": 1,
                           "room_disclosure_range": 1},
                           "main_card_master_code": "card_1101", "is_awake": 0, "limit_break": 0,
                           "costume_master_code": "", "decoration_master_codes": ["deco_rookie", "deco_none"],
                           "friend_status": 2})");
          (void)code;
        },
        rival);
    OpenProfileOf(rival);
    WaitForPage(player);
    player.ShotAsItIs("request_received");
    EXPECT_EQ(player.TextOf("ProfilePage/LastLogin"), "Last active 3+ days ago");
    EXPECT_FALSE(CanPress("Visit")) << "only friends may visit";
    EXPECT_TRUE(Player::Sees("Visit/Mask"));
    // With a request already received, the button opens a note in place of the question whether to
    // send one.
    player.Tap("Request");
    player.WaitForText("has already sent you a friend request");
    player.ShotAsItIs("request_received_note");
    EXPECT_TRUE(Player::SeesText("Mika has already sent you a friend request."));
    player.TapText("OK");
    // Gives a request sent by mistake the time to reach the server. Without the pause, the count
    // of 0 below could be read too early.
    player.Wait(0.5);
    EXPECT_EQ(Calls(player, "/api/friends/send_request"), 0) << "nothing is sent";
    player.PressBack();
    player.WaitForScene("Home");
    // Ends the canned answer, so that profiles asked for from here on come from the server's rules
    // again.
    player.OnServer([](local::LocalServer& server) { server.StopServing("/api/user_profile/show_profile"); });

    // The player's own code opens the editor, whose back leads where the profile was asked for.
    OpenProfileOf("");
    player.WaitForScene("EditProfile");
    player.WaitFor("EditProfilePage/Info/Name");
    player.Settle();
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(profile, a_ranking_row_opens_its_player_and_back_returns_there) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Settle();
    player.Tap("Frame/Ranking");
    player.WaitForText("(Score:---)");
    player.Settle();
    // Read before the tap, since the row is gone once the profile opens.
    const std::string name = player.TextOf("RankRow/Name");
    player.TapAt(Sight::CenterOf(*player.WaitFor("RankRow/Card")));
    WaitForPage(player);
    player.ShotAsItIs("from_ranking");
    EXPECT_EQ(player.TextOf("ProfilePage/Info/Name"), name);
    // The first of the ranking, at rank 64, wears a title that fits it.
    EXPECT_EQ(name, "Baseline Bea");
    player.WaitForText("Centre Court");
    EXPECT_FALSE(Player::SeesText("Rookie"));
    player.PressBack();
    player.WaitForScene("MusicSelect");
  });
}

/// Minutes while within the hour, and calendar days from the next day on.
JOURNEY(profile, the_last_active_wording_counts_minutes_and_calendar_days) {
  Play([](Player& player) {
    SettleAtHome(player);
    // Twenty minutes to the second at the time of the call. Whatever time passes before the page
    // opens is added to the age it shows.
    const std::string rival = PrepareRival(player, 20 * 60);
    OpenProfileOf(rival);
    WaitForPage(player);
    EXPECT_EQ(player.TextOf("ProfilePage/LastLogin"), "Last active 20 min ago");
    player.ShotAsItIs("active_minutes_ago");
    player.PressBack();
    player.WaitForScene("Home");

    // Noon two calendar days back, however late it is today.
    player.OnServer(
        [](local::LocalServer& server, std::string code) {
          const int64_t now = server.Now();
          // Noon two days back is 37 hours ago at 1:00 and 59 hours ago at 23:00. Counting full
          // 24-hour spans would give 1 and 2 days, while calendar days give 2 in both cases.
          const int64_t seen = engine::DateTime::LocalFromUnix(now).Date().AddDays(-2).AddHours(12).UnixSeconds();
          server.WithPlayer([&](local::Player& me) {
            for (local::Player* other : me.world.Players()) {
              if (local::DisplayCode(*other) == code) other->State<local::UserState>().lastActiveAt = seen;
            }
          });
        },
        rival);
    OpenProfileOf(rival);
    WaitForPage(player);
    EXPECT_EQ(player.TextOf("ProfilePage/LastLogin"), "Last active 2 d ago");
    player.ShotAsItIs("active_days_ago");
  });
}

JOURNEY(profile, an_unknown_code_is_refused) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenProfileOf("00000000");
    player.WaitForText("There is no such player.");
    player.ShotAsItIs("unknown_player");
    // The refusal comes as a message, and the profile page must not be visible with it.
    EXPECT_FALSE(Player::Sees("ProfilePage"));
  });
}

}  // namespace
}  // namespace tunora::journey
