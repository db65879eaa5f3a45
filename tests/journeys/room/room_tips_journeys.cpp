#include "engine/graphics/raw_image.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/tips/camp_tips.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/scene/camp_tutorial.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

/// The room's tips viewer, which no screen of the game opens yet: the room is handed pictures and shows them, one a
/// tap, through its own popups and main menu.
namespace tunora::journey {
namespace {

constexpr char KEY[] = "camp_tips_chairs";
/// Three pictures that the room has loaded: the shop's icons of three chairs.
const std::vector<std::string> PICTURES{
    "contents/camp/objects_thumbnail/furniture_category/chair/thumbnail_1111101010.png",
    "contents/camp/objects_thumbnail/furniture_category/chair/thumbnail_1111102010.png",
    "contents/camp/objects_thumbnail/furniture_category/chair/thumbnail_1111103010.png"};

bool TipsOpen() { return RoomPopupOpen(CampPopup::Tips); }

/// The picture that the tips show now.
const Texture* ShownPicture(Player& player) {
  return player.WaitFor("camp_tips_menu/Picture")->GetComponent<RawImage>()->Texture().Get();
}

JOURNEY(room_tips, each_tap_shows_the_next_picture_and_the_last_ends_the_tips_which_shown_again_wait_on_the_last) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampTutorial> tutorial = RoomPart<CampTutorial>();
    // Tasks of the room's own, as the room would run them.
    const TaskHandle loading = Room()->StartTask(
        tutorial->CreateTipsImage({{KEY, PICTURES}, {"camp_tips_none", {}}, {"camp_tips_lost", {"no/such.png"}}}));
    player.WaitUntil("the pictures", [&] { return !loading.IsRunning(); });

    const TaskHandle tips = Room()->StartTask(tutorial->SetupTips(KEY));
    player.WaitUntil("the tips open", TipsOpen);
    player.Shot("tips_first_picture");
    std::vector<const Texture*> shown{ShownPicture(player)};
    for (int tap = 2; tap <= 3; ++tap) {
      player.Tap("camp_tips_menu/TapArea");
      player.WaitUntil("the tips closed between pictures", [] { return !TipsOpen(); });
      player.WaitUntil("the next picture", TipsOpen);
      player.Settle();
      shown.push_back(ShownPicture(player));
      EXPECT_TRUE(tips.IsRunning());
    }
    player.ShotAsItIs("tips_last_picture");
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3u) << "three pictures, one after another";
    EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& texture) { return !texture; }));
    player.Tap("camp_tips_menu/TapArea");
    player.WaitUntil("the tips ended", [&] { return !tips.IsRunning(); });
    EXPECT_FALSE(TipsOpen());

    // The key's pictures were used up: shown again, the tips open on the picture shown last and the first tap ends
    // them; so do the tips of a key without pictures and of one whose picture could not be loaded.
    for (const char* key : {KEY, "camp_tips_none", "camp_tips_lost"}) {
      const TaskHandle again = Room()->StartTask(tutorial->SetupTips(key));
      player.WaitUntil("the tips open again", TipsOpen);
      player.Settle();
      EXPECT_EQ(ShownPicture(player), shown.back()) << key;
      EXPECT_TRUE(again.IsRunning()) << key << ": the tips wait for a tap";
      if (std::string(key) == KEY) player.Shot("tips_shown_again");
      player.Tap("camp_tips_menu/TapArea");
      player.WaitUntil("the tips ended", [&] { return !again.IsRunning(); });
      player.Settle();
      EXPECT_FALSE(TipsOpen()) << key;
    }
    // A key that the room does not know has nothing to show, and ends at once.
    const TaskHandle unknown = Room()->StartTask(tutorial->SetupTips("camp_tips_unknown"));
    player.Step(2);
    EXPECT_FALSE(unknown.IsRunning());
    EXPECT_FALSE(TipsOpen());
  });
}

}  // namespace
}  // namespace tunora::journey
