#include "local_server/local_server.h"
#include "local_server/rules/event_characters.h"
#include "scenes/control/scene_control_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"

// The valentine room as the login offers it once the event's countdown has run out.
namespace tunora::journey {
namespace {

constexpr char EVENT[] = "event_valentine_01";
// The sample's valentine event (content/masters/events/valentine/): its start and the day its countdown runs out.
constexpr int64_t EVENT_START = 1832976000;
constexpr int64_t COUNTDOWN = 1834099200;
/// Experience from which the sample's characters reach rank 3, whose chocolate may be handed over.
constexpr int RANK_3 = 300;

/// Gives that character experience in the event, as gifts of chocolate would.
void GiveChocolate(local::LocalServer& server, const std::string& character, int exp) {
  server.WithPlayer(
      [&](local::Player& me) { me.State<local::SpecialEventState>().characters[EVENT].push_back({character, exp}); });
}

/// The characters' names in the order that the choice lists them, and which are covered.
std::vector<std::pair<std::string, bool>> Listed() {
  std::vector<std::pair<std::string, bool>> listed;
  for (const auto& icon : Sight::FindAll("List/Grid/Content/CharacterIcon")) {
    listed.emplace_back(Sight::TextsOf(*icon->Find("Name")), icon->Find("Cover")->IsActiveInHierarchy());
  }
  return listed;
}

JOURNEY(valentine_room, the_login_offer_turns_the_calendar_to_the_day_and_can_be_left_for_later) {
  Server().SetTime(EVENT_START + 86400);
  Play([](Player& player) { ReachHome(player); });
  GiveChocolate(Server(), "chara_0203", RANK_3 + 50);
  GiveChocolate(Server(), "chara_0101", RANK_3);
  GiveChocolate(Server(), "chara_0102", 120);

  Server().SetTime(COUNTDOWN + 3600);
  Play([](Player& player) {
    ReachScene(player, "EventValentineRoomCharacterSelect");
    player.WaitForTextOf("Calender/Canvas/Sheet/effect/Animation/Page/Words", "TODAY!");
    // The day's page drops in, and the calendar stays a while after it has landed.
    player.Settle();
    EXPECT_FALSE(Player::CanTap("List/Grid/Content/CharacterIcon")) << "the list waits for the calendar";
    player.ShotAsItIs("calendar");

    player.WaitUntil("the list to fade in", [] { return Player::CanTap("List/Grid/Content/CharacterIcon"); }, 8);
    EXPECT_FALSE(player.Sees("Calender/Canvas/Sheet"));
    // Highest level first, then more experience, then the characters' own order; below level 3 they are covered.
    EXPECT_EQ(Listed(), (std::vector<std::pair<std::string, bool>>{{"Toby Wren", false},
                                                                   {"Haru Aoki", false},
                                                                   {"Milo Tanabe", true},
                                                                   {"Soren Kai", true},
                                                                   {"Ren Akagi", true},
                                                                   {"Luca Mori", true}}));
    player.ShotAsItIs("list");

    player.Tap("EventValentineRoomCharacterSelectManager/Back");
    player.WaitFor("PassLater/Window");
    player.WaitForText("Sweet Rally");
    player.Shot("later");
    player.Tap("PassLater/Window/Body/Buttons/Cancel");
    player.WaitUntilGone("PassLater/Window");
    player.Tap("EventValentineRoomCharacterSelectManager/Back");
    player.WaitFor("PassLater/Window");
    player.Settle();
    player.Tap("PassLater/Window/Body/Buttons/Ok");
    ReachHome(player);
  });
  const auto finished = Server().Calls("/api/event_rooms/finish_initial_event");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished.front().payload, ParseJson(R"({"event_master_code": "event_valentine_01"})"));

  // The next login goes straight home.
  Play([](Player& player) { ReachHome(player); });
  EXPECT_EQ(Server().Calls("/api/events/character_list_with_exchange_reward").size(), 1u);
  EXPECT_EQ(Server().Calls("/api/event_rooms/countdown_event_info").size(), 3u);
}

JOURNEY(valentine_room, a_character_chosen_at_login_takes_the_chocolate_at_the_desk_and_its_story_leads_home) {
  Server().SetTime(EVENT_START + 86400);
  Play([](Player& player) { ReachHome(player); });
  GiveChocolate(Server(), "chara_0101", RANK_3);
  Server().SetTime(COUNTDOWN + 3600);
  Play([](Player& player) {
    ReachScene(player, "EventValentineRoomCharacterSelect");
    player.WaitUntil("the list to fade in", [] { return Player::CanTap("List/Grid/Content/CharacterIcon"); }, 8);
    player.Tap("List/Grid/Content/CharacterIcon");
    player.WaitForScene("EventLoginValentineRoom");
    player.WaitFor("ValentineRoom/Tray/Choco");
    player.Shot("room");

    // Let go away from the desk, the chocolate springs back to the tray.
    const Vec2 tray = player.PointOf("Tray/Choco");
    player.Drag("Tray/Choco", {300, 260});
    player.Settle();
    EXPECT_EQ(player.PointOf("Tray/Choco"), tray);

    DragOnto(player, "Tray/Choco", "Desk/DropArea");
    // A moment of the drop: shrunk onto the desk in 0.4 s, where it lies 1.5 s before the white fade.
    player.Wait(0.6);
    player.ShotAsItIs("on_the_desk");
    // A moment of the walk: the white fade has gone 3.4 s after the drop, and the story's has yet to begin.
    player.Wait(3);
    EXPECT_FALSE(player.Sees("Tray/Choco"));
    player.ShotAsItIs("walking");
    player.WaitForScene("VazararovScene");
    player.ShotAsItIs("valentine_story");
    ReadTheScriptThrough(player);
    // The room goes on with the login's way home.
    ReachHome(player);
  });
  const auto calls = Server().Calls();
  const auto at = [&](const std::string& path) {
    return std::ranges::find_if(calls, [&](const auto& call) { return call.path == path; }) - calls.begin();
  };
  EXPECT_LT(at("/api/event_rooms/finish_initial_event"), at("/api/event_rooms/exchange_reward_info"));
  EXPECT_EQ(Server().Calls("/api/event_rooms/exchange_reward_info").front().payload,
            ParseJson(R"({"event_exchange_reward_master_code": "event_valentine_01_exchange_0101"})"));
  Play([](Player& player) { ReachHome(player); });
  EXPECT_EQ(Server().Calls("/api/events/character_list_with_exchange_reward").size(), 1u) << "offered once";
}

JOURNEY(valentine_room, the_skip_leads_to_the_story_once) {
  Server().SetTime(EVENT_START + 86400);
  Play([](Player& player) { ReachHome(player); });
  GiveChocolate(Server(), "chara_0202", RANK_3);
  Server().SetTime(COUNTDOWN + 3600);
  const int stories = Play([](Player& player) {
    ReachScene(player, "EventValentineRoomCharacterSelect");
    player.WaitUntil("the list to fade in", [] { return Player::CanTap("List/Grid/Content/CharacterIcon"); }, 8);
    player.Tap("List/Grid/Content/CharacterIcon");
    player.WaitForScene("EventLoginValentineRoom");
    player.WaitFor("ValentineRoom/Skip");
    player.Settle();
    player.Tap("ValentineRoom/Skip");
    if (Player::CanTap("ValentineRoom/Skip")) player.Tap("ValentineRoom/Skip");
    int entered = 0;
    for (bool isBack = true; isBack && entered < 3;) {
      ++entered;
      ReadTheScriptThrough(player);
      // Until the room has moved on from the story, or has led into a story again.
      bool hasLeft = false;
      player.WaitUntil("the room to move on", [&] {
        const std::string scene = CurrentScene();
        if (scene != "VazararovScene") hasLeft = true;
        return hasLeft && scene != "EventLoginValentineRoom";
      });
      isBack = CurrentScene() == "VazararovScene";
    }
    ReachHome(player);
    return entered;
  });
  EXPECT_EQ(stories, 1);
  EXPECT_EQ(Server().Calls("/api/event_rooms/exchange_reward_info").size(), 1u);
}

/// Whether the scene has come in: prepared, with the loading view gone.
bool HasComeIn() { return !Root::Get().SceneController()->IsLoading(); }

/// A refused list of the room's choice at login leads to the title as every refused request does, without the choice
/// coming in empty. A failed reward of the room asks whether to try again: declined, it leads to the title without the
/// room coming in without its story.
JOURNEY(valentine_room, a_refused_choice_or_room_at_login_leads_to_the_title_without_them) {
  Server().SetTime(EVENT_START + 86400);
  Play([](Player& player) { ReachHome(player); });
  GiveChocolate(Server(), "chara_0101", RANK_3);
  Server().SetTime(COUNTDOWN + 3600);
  Server().FailNext("/api/events/character_list_with_exchange_reward");
  Play([](Player& player) {
    ReachSceneStart(player, "EventValentineRoomCharacterSelect");
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);
    EXPECT_FALSE(HasComeIn()) << "the choice came in empty";
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");

    ReachScene(player, "EventValentineRoomCharacterSelect");
    player.WaitUntil("the list to fade in", [] { return Player::CanTap("List/Grid/Content/CharacterIcon"); }, 8);
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/event_rooms/exchange_reward_info"); });
    player.Tap("List/Grid/Content/CharacterIcon");
    player.WaitForText("Try again?");
    player.Tap("SystemDialog/No");
    bool roomCameIn = false;
    player.WaitUntil("the title", [&] {
      roomCameIn = roomCameIn || (CurrentScene() == "EventLoginValentineRoom" && HasComeIn());
      return CurrentScene() == "Title";
    });
    EXPECT_FALSE(roomCameIn) << "the room came in without its story";
    ReachHome(player);
  });
}

}  // namespace
}  // namespace tunora::journey
