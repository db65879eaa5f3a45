#include "engine/core/scene.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "scenes/control/scene_control_manager.h"
#include "screens/events/valentine/valentine_calender.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/valentine.h"

// The valentine event's chocolate: the list of its characters, one character's page with the days-left calendar, the
// chocolate made and its grade, and the hand-over in the valentine room once the day has come.
namespace tunora::journey {
namespace {

constexpr const char* EVENT = VALENTINE_EVENT;
// The sample's valentine event (content/masters/events/valentine/): its start and the day its countdown runs out.
constexpr int64_t EVENT_START = 1832976000;
constexpr int64_t COUNTDOWN = 1834099200;
constexpr int64_t DAY = 86400;
constexpr const char* ICON = VALENTINE_ICON;

void OpenList(Player& player, int points) { OpenValentineList(player, points); }

std::vector<std::string> ListedNames(Player& player) {
  std::vector<std::string> names;
  for (int n = 1; n <= 6; ++n) names.push_back(player.TextOf(std::string(ICON) + "#" + std::to_string(n) + "/Name"));
  return names;
}

/// From the list, that character's page; the calendar, when it plays, is left to the caller.
void TapCharacter(Player& player, int place) {
  player.Tap(std::string(ICON) + "#" + std::to_string(place));
  player.WaitForScene("EventValentineCharacterDetail");
}

/// The character's page at rest.
void WaitForPage(Player& player) {
  player.WaitUntil("the page", [] { return Player::CanTap("Panel/Reward"); }, 12);
  player.Settle();
}

/// Whether the button takes taps; a disabled one still stands under its cover.
bool IsOn(const std::string& path) {
  const auto found = Sight::FindAll(path);
  return !found.empty() && found.front()->GetComponent<Button>()->Interactable();
}

std::string Amount(Player& player) { return player.TextOf("Send/Number/Value"); }

/// Through the rewards of the levels passed, when there are any, photographed under that name, to the end of the gift,
/// when the header takes taps again.
void WaitForPageAfterGift(Player& player, const std::string& rewardsShot = "rewards") {
  const auto isRewarded = [] { return Player::CanTap("RewardDialog/Window/Body/Ok"); };
  player.WaitUntil("the end of the gift", [&] { return Player::CanTap("Bar/BackButton") || isRewarded(); }, 15);
  if (isRewarded()) {
    player.Shot(rewardsShot);
    player.Tap("RewardDialog/Window/Body/Ok");
    player.WaitUntilGone("RewardDialog/Window");
  }
  player.WaitUntil("the header", [] { return Player::CanTap("Bar/BackButton"); });
  WaitForPage(player);
}

void Make(Player& player) {
  player.Tap("Panel/Make");
  player.WaitFor("ConfirmDialog/Window");
  player.Settle();
  player.Tap("ConfirmDialog/Window/Body/Buttons/Send");
}

JOURNEY(valentine_giving, on_a_squarer_screen_the_page_keeps_no_empty_lower_part) {
  Server().SetTime(EVENT_START + DAY);
  Play({.width = 960, .height = 720}, [](Player& player) {
    OpenList(player, 1200);
    TapCharacter(player, 1);
    WaitForPage(player);
    // The panel lies in the middle of what the header leaves, rather than under the header with the room below it.
    const Rect panel = ScreenRectOf(player.WaitFor("Frame/Panel")->GetTransform());
    const float unit = static_cast<float>(Screen::Width()) / 1280;
    const float above = static_cast<float>(Screen::Height()) - 88 * unit - panel.Max().y;
    EXPECT_LE(panel.min.y, above) << "the room below the panel";
    player.ShotAsItIs("squarer_screen");
  });
}

JOURNEY(valentine_giving, the_calendar_plays_once_a_day_and_the_chocolate_grows_with_the_level) {
  Server().SetTime(EVENT_START + DAY);
  const auto first = Play([](Player& player) {
    OpenList(player, 1200);
    const auto names = ListedNames(player);
    EXPECT_TRUE(player.Sees("Sort/Switch/Face/WhenOn")) << "a first visit shows the order of recent choice";
    player.ShotAsItIs("list");

    TapCharacter(player, 3);
    player.WaitFor("Canvas/Sheet");
    // A moment of the calendar's show, before the page comes in after it.
    player.Wait(0.8);
    EXPECT_FALSE(EventSystem::IsEnabled()) << "no taps while the calendar shows";
    EXPECT_EQ(player.TextOf("Canvas/Sheet/effect/Animation/Page/Count"), "12");
    EXPECT_GT(Sight::CenterOf(*player.WaitFor("Frame/Panel")).x, Screen::Width())
        << "the page comes after the calendar";
    player.ShotAsItIs("calendar");
    WaitForPage(player);
    EXPECT_TRUE(EventSystem::IsEnabled());
    EXPECT_TRUE(Scene::FindComponents<ValentineCalender>(Search::IncludeInactive).empty()) << "gone once shown";
    EXPECT_EQ(player.TextOf("Name/Value"), names[2]);
    EXPECT_EQ(player.TextOf("Status/Level"), "1");
    EXPECT_EQ(player.TextOf("Lock/Words"), "You can hand it over on the day");
    EXPECT_FALSE(IsOn("ChocolateOverLayer/Present")) << "the day has not come";
    player.ShotAsItIs("detail");

    // 300 reach level 3, whose chocolate is the next grade.
    EnterSendAmount(player, "300");
    EXPECT_EQ(player.TextOf("Status/Level"), "<color=#ff4388>3</color>");
    player.ShotAsItIs("amount");
    Make(player);
    player.WaitFor("Canvas/Flash", 10);
    // A moment of the grade-up after its flash, before the page comes back.
    player.Wait(1.2);
    player.ShotAsItIs("grade_up");
    ExpectAllButTheDialogDimmed();
    WaitForPageAfterGift(player);
    EXPECT_EQ(player.TextOf("Status/Level"), "3");
    EXPECT_EQ(player.TextOf("Possession/Total"), "900<size=20> pcs</size>");
    EXPECT_EQ(Amount(player), "0");
    player.ShotAsItIs("made");

    // The same day again: no calendar.
    player.PressBack();
    player.WaitForScene("EventValentineCharacterList");
    player.WaitFor(std::string(ICON) + "#6");
    EXPECT_EQ(ListedNames(player)[0], names[2]) << "the character chosen last heads the list";
    TapCharacter(player, 1);
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Canvas/Sheet"));
    WaitForPage(player);
    return names;
  });
  const auto calls = Server().Calls("/api/events/use_point");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().payload.at("point"), Json("300"));

  // A day later it plays again, turned to one day fewer.
  Server().SetTime(EVENT_START + 2 * DAY);
  Play([&first](Player& player) {
    OpenList(player, 900);
    EXPECT_EQ(ListedNames(player)[0], first[2]) << "also after a restart";
    TapCharacter(player, 1);
    player.WaitFor("Canvas/Sheet");
    player.WaitForTextOf("Canvas/Sheet/effect/Animation/Page/Count", "11");
    WaitForPage(player);
  });
}

JOURNEY(valentine_giving, a_refused_gift_keeps_the_question_and_a_second_yes_sends_nothing) {
  Server().SetTime(EVENT_START + DAY);
  Play([](Player& player) {
    OpenList(player, 300);
    TapCharacter(player, 1);
    WaitForPage(player);
    EnterSendAmount(player, "200");
    player.Tap("Panel/Make");
    player.WaitFor("ConfirmDialog/Window");
    player.Settle();
    // Meanwhile the chocolate was spent on another device.
    RefuseGiftWithTwoYeses(player, EVENT, 100, "2");
  });
  EXPECT_EQ(Server().Calls("/api/events/use_point").size(), 1u) << "the second yes sends nothing";
}

/// At login on the day, the room is offered first: leave it for later.
void PassTheOffer(Player& player) {
  ReachScene(player, "EventValentineRoomCharacterSelect");
  player.WaitUntil("the list to fade in", [] { return Player::CanTap("List/Grid/Content/CharacterIcon"); }, 8);
  player.Tap("EventValentineRoomCharacterSelectManager/Back");
  player.WaitFor("PassLater/Window");
  player.Settle();
  player.Tap("PassLater/Window/Body/Buttons/Ok");
  ReachHome(player);
}

/// From the detail, the chocolate handed over in the room, its story, and back.
void HandOver(Player& player, bool isSkipped) {
  player.Tap("ChocolateOverLayer/Present");
  player.WaitForText("Hand over your chocolate now?");
  player.Shot(isSkipped ? "hand_over_to_skip" : "hand_over");
  player.TapText("Yes");
  player.WaitForScene("EventValentineRoom");
  player.WaitFor("ValentineRoom/Tray/Choco");
  player.Settle();
  if (isSkipped) {
    player.Tap("ValentineRoom/Skip");
  } else {
    player.ShotAsItIs("room");
    const Vec2 tray = player.PointOf("Tray/Choco");
    player.Drag("Tray/Choco", {300, 260});
    player.Settle();
    EXPECT_EQ(player.PointOf("Tray/Choco"), tray) << "a miss springs back";
    DragOnto(player, "Tray/Choco", "Desk/DropArea");
  }
  ReadToTheEnd(player, "EventValentineCharacterDetail");
  WaitForPage(player);
}

JOURNEY(valentine_giving, on_the_day_the_hand_over_waits_for_the_level_then_leads_through_the_room_and_back) {
  Server().SetTime(EVENT_START + DAY);
  Play([](Player& player) { ReachHome(player); });
  Server().SetTime(COUNTDOWN + 3600);
  Play([](Player& player) {
    PassTheOffer(player);
    OpenList(player, 500);
    TapCharacter(player, 1);
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Canvas/Sheet")) << "no whole day is left";
    WaitForPage(player);
    EXPECT_EQ(player.TextOf("Lock/Words"), "Hand it over from Sweet Lv3");
    EXPECT_FALSE(IsOn("ChocolateOverLayer/Present"));
    player.ShotAsItIs("locked_by_level");

    EnterSendAmount(player, "300");
    Make(player);
    player.WaitFor("Canvas/Flash", 10);
    WaitForPageAfterGift(player, "rewards_on_the_day");
    EXPECT_TRUE(IsOn("ChocolateOverLayer/Present"));
    EXPECT_FALSE(player.Sees("Lock/Words"));
    player.ShotAsItIs("ready");

    HandOver(player, false);
    player.ShotAsItIs("back");
    HandOver(player, true);
  });
  const auto exchanges = Server().Calls("/api/event_rooms/exchange_reward_info");
  ASSERT_EQ(exchanges.size(), 2u) << "one for each hand-over, the skipped one too";
  for (const auto& call : exchanges) {
    EXPECT_EQ(call.payload, ParseJson(R"({"event_exchange_reward_master_code": "event_valentine_01_exchange_0101"})"))
        << "the code is kept through the gift";
  }
}

/// A refused list of the characters leads to the title, as every refused request does, without the list's scene coming
/// in empty; the list opens again afterwards.
JOURNEY(valentine_giving, a_refused_character_list_leads_to_the_title_and_opens_again) {
  Server().SetTime(EVENT_START + DAY);
  Play([](Player& player) {
    OpenEventTopWithPoints(player, EVENT, 300);
    player.OnServer(
        [](local::LocalServer& server) { server.FailNext("/api/events/character_list_with_exchange_reward"); });
    player.Tap("Gift");
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);
    EXPECT_TRUE(Root::Get().SceneController()->IsLoading()) << "the list came in empty";
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    OpenList(player, 300);
  });
}

}  // namespace
}  // namespace tunora::journey
