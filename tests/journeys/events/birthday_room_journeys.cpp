#include "engine/audio/audio.h"
#include "engine/format/date_time.h"
#include "engine/text/text.h"
#include "local_server/local_server.h"
#include "proxies/home/home_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "records/home/home_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/scene_control_manager.h"
#include "screens/events/birthday/birthday_room_manager.h"
#include "server/vo/character_vo.h"
#include "server/vo/home_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char INFO[] = "/api/birthday_rooms/info";
constexpr char COMMENT[] = "/api/birthday_rooms/character_comment";
// Milo's room, and its guests: Haru, Soren, Ren, and Luca, who has no line.
constexpr char MILOS_ROOM[] = "birthday_room_0106";
constexpr char HARU[] = "birthday_room_0106_01";
constexpr char SOREN[] = "birthday_room_0106_02";
constexpr char REN[] = "birthday_room_0106_03";
constexpr char LUCA[] = "birthday_room_0106_04";

/// The journeys' days begin on 13 January 2027.
int64_t Until(int month, int day) {
  return DateTime::Local(2027, month, day, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds();
}

BirthdayRoomManager& Room(Player& player) {
  return *player.WaitFor("BirthdayRoomManager")->GetComponent<BirthdayRoomManager>();
}

void EnterRoom(Player& player) {
  SettleAtHome(player);
  player.Tap("HomeManager/BirthdayRoom");
  player.WaitForScene("BirthdayRoom");
}

/// Waits until the room takes taps on its guests again.
void WaitUntilUsable(Player& player) {
  player.WaitUntil("the room takes taps again", [&] { return Room(player).IsEnable(); });
}

/// Opens a guest and waits until the line has been said, when a tap anywhere closes it.
void HearGuest(Player& player, const std::string& guest) {
  WaitUntilUsable(player);
  player.Tap("Guests/" + guest);
  player.WaitFor("VoiceMessage/Line");
  WaitUntilUsable(player);
}

void CloseGuest(Player& player) {
  player.Tap("VoiceMessage");
  player.WaitUntilGone("VoiceMessage");
}

float BoxHeight(Player& player) { return player.WaitFor("VoiceMessage")->GetTransform().SizeDelta().y; }

bool ShowsNewMarks() { return Player::Sees("Characters/chara_sprite/Mark/new_sample_null"); }

JOURNEY(birthday_room, the_guests_of_milos_birthday_give_their_lines_and_the_room_completes) {
  Play(ReachHome);
  AdvanceDate(Until(8, 3));
  Play([](Player& player) {
    EnterRoom(player);
    // The first visit: the prologue plays to its end.
    player.WaitFor("BirthdayRoomManager/Prologue/Skip");
    // A moment of the prologue, which plays on to its end.
    player.Wait(1.5);
    player.ShotAsItIs("prologue");
    player.WaitUntilGone("BirthdayRoomManager/Prologue", 10);
    player.WaitFor("Guests/" + std::string(HARU));
    EXPECT_FALSE(Player::Sees("Guests/" + std::string(LUCA))) << "a guest without a line has no button";
    EXPECT_TRUE(ShowsNewMarks());
    player.Shot("room");

    // Soren's line has three line breaks: the box grows to hold it.
    HearGuest(player, SOREN);
    EXPECT_THAT(player.TextOf("VoiceMessage/Name"), HasSubstr("Soren"));
    EXPECT_GT(BoxHeight(player), BirthdayRoomManager::MessageHeight);
    EXPECT_THAT(Audio::PlayingCues(), Contains(StartsWith("cv_26_0103_0094")));
    player.ShotAsItIs("a_long_line");
    CloseGuest(player);
    player.WaitFor("GetVoice/Frame/Info/Label");
    EXPECT_THAT(player.TextOf("GetVoice/Frame/Info/Label"), HasSubstr("Birthday wishes"));
    player.Shot("voice_banner");
    player.WaitUntilGone("BirthdayRoomManager/GetVoice", 8);

    // Haru's has one: the box keeps its height.
    HearGuest(player, HARU);
    EXPECT_EQ(BoxHeight(player), BirthdayRoomManager::MessageHeight);
    CloseGuest(player);
    player.WaitFor("GetVoice/Frame/Info/Label");
    // A guest opened and closed while Haru's banner shows leaves the banner to its end.
    HearGuest(player, SOREN);
    CloseGuest(player);
    EXPECT_TRUE(Player::Sees("BirthdayRoomManager/GetVoice"));
    player.WaitUntilGone("BirthdayRoomManager/GetVoice", 8);

    // Ren's is the last line: the banner says so, and the completion plays.
    HearGuest(player, REN);
    CloseGuest(player);
    player.WaitFor("GetVoice/Frame/Complete");
    player.Shot("last_voice");
    player.WaitFor("complete/Card");
    // A moment of the completion, whose animation takes itself away at its end.
    player.Wait(0.6);
    player.ShotAsItIs("complete");
    player.WaitUntilGone("complete/Card", 10);
    EXPECT_FALSE(ShowsNewMarks()) << Sight::DescribeTree();
    WaitUntilUsable(player);
    player.Tap("Header/BackButton");
    player.WaitForScene("Home");
  });
  const auto comments = Server().Calls(COMMENT);
  ASSERT_EQ(comments.size(), 3u) << "one for each line, and none for Soren's second";
  EXPECT_EQ(comments[0].payload.at("voice_master_code"), "cv_26_0103_0094");
  EXPECT_EQ(comments[0].payload.at("birthday_room_master_code"), MILOS_ROOM);
  EXPECT_EQ(Server().LastCall(INFO).payload.at("birthday_room_code"), MILOS_ROOM);

  // A revisit: no prologue, no marks, no requests, no banners.
  Server().ClearCalls();
  Play([](Player& player) {
    EnterRoom(player);
    player.WaitFor("Guests/" + std::string(HARU));
    EXPECT_FALSE(Player::Sees("BirthdayRoomManager/Prologue"));
    EXPECT_FALSE(ShowsNewMarks());
    HearGuest(player, HARU);
    CloseGuest(player);
    WaitUntilUsable(player);
    EXPECT_FALSE(Player::Sees("BirthdayRoomManager/GetVoice"));
    player.ShotAsItIs("revisit");
  });
  EXPECT_EQ(Server().Calls(INFO).size(), 1u);
  EXPECT_TRUE(Server().Calls(COMMENT).empty());
}

JOURNEY(birthday_room, tobys_prologue_is_skipped_and_a_room_not_open_today_is_refused) {
  Play(ReachHome);
  AdvanceDate(Until(10, 5));
  const std::string home = Play([](Player& player) {
    EnterRoom(player);
    player.Tap("BirthdayRoomManager/Prologue/Skip");
    player.WaitFor("Prologue/Fade");
    player.ShotAsItIs("prologue_skip_fade");
    player.WaitUntilGone("BirthdayRoomManager/Prologue", 3);
    player.WaitFor("Guests/birthday_room_0105_01");
    player.Shot("room_after_skip");
    HearGuest(player, "birthday_room_0105_01");
    CloseGuest(player);
    player.WaitFor("GetVoice/Frame/Info/Label");
    player.Tap("Header/BackButton");
    player.WaitForScene("Home");
    // What the home screen was told today, to be told again tomorrow.
    const HomeDTO& shown = *Proxy<HomeProxy>().Home();
    JsonArray settings;
    for (const auto type : {HomeDTO::CategoryTypes::Chara1, HomeDTO::CategoryTypes::Chara2, HomeDTO::CategoryTypes::Bg})
      settings.push_back(ToJson(shown.FindHomeSetting(type)));
    return SerializeJson(JsonObject{{"birthday_character_master_codes", JsonArray{"chara_0203"}},
                                    {"user_home_settings", settings},
                                    {"bg_images", ToJson(shown.BgList())},
                                    {"new_mark_list", JsonObject{}}});
  });
  // The next day Toby's room is closed, though a home screen that was shown before midnight still offers it.
  Server().Serve("/api/user_home_settings", home);
  AdvanceDate(24 * 60 * 60);
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("HomeManager/BirthdayRoom");
    player.WaitForText("This birthday room is not open today.");
    player.Shot("refused");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
  });
}

}  // namespace
}  // namespace tunora::journey

namespace tunora::journey {
namespace {

/// What nothing in the game leads to: the room's developer menu, which the page hides as it starts, and the way into
/// the room from itself, which asks no server and shows the room of the fixed code as on a first visit.
JOURNEY(birthday_room, its_developer_menu_replays_the_prologue_and_the_completion_and_it_reenters_itself) {
  Play(ReachHome);
  AdvanceDate(Until(8, 3));
  Play([](Player& player) {
    EnterRoom(player);
    player.Tap("BirthdayRoomManager/Prologue/Skip");
    player.WaitUntilGone("BirthdayRoomManager/Prologue", 3);
    WaitUntilUsable(player);
    EXPECT_FALSE(Player::Sees("BirthdayRoomManager/Debug"));

    Room(player).Owner().Find("Debug")->SetActive(true);
    player.Tap("Debug/Toggle");
    EXPECT_EQ(player.TextOf("Debug/Toggle/Label"), "▲");
    player.Tap("Debug/Buttons/ShowComplete");
    player.WaitFor("complete/Card");
    player.ShotAsItIs("developer_complete");
    player.WaitUntilGone("complete/Card", 10);
    WaitUntilUsable(player);
    player.Tap("Debug/Buttons/ShowPrologue");
    player.WaitFor("op/Left");
    EXPECT_FALSE(Player::Sees("BirthdayRoomManager/Guests")) << "the guests wait for the prologue";
    player.ShotAsItIs("developer_prologue");
    player.WaitUntilGone("op/Left", 10);
    player.WaitFor("BirthdayRoomManager/Guests");
    player.Tap("Debug/Toggle");
    EXPECT_EQ(player.TextOf("Debug/Toggle/Label"), "▼");
    EXPECT_FALSE(Player::Sees("Debug/Buttons"));

    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    Root::Get().SceneController()->ChangeScene("BirthdayRoom", false);
    player.WaitFor("BirthdayRoomManager/Prologue/Skip");
    player.WaitForScene("BirthdayRoom");
    EXPECT_EQ(Proxy<CampProxy>().BirthdayRoomCode(), MILOS_ROOM);
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return static_cast<int>(server.Calls(INFO).size()); }),
              0);
    player.WaitUntilGone("BirthdayRoomManager/Prologue", 10);
    player.WaitFor("Guests/" + std::string(HARU));
    player.ShotAsItIs("entered_from_itself");
  });
}

}  // namespace
}  // namespace tunora::journey
