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

JOURNEY(room_tips, each_tap_shows_the_next_picture_and_the_last_ends_the_tips_which_a_key_shows_once) {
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

    // The key's pictures were used up: shown again, there is nothing to page through, and it ends at once; so does
    // a key without pictures, one whose picture could not be loaded, and one that the room does not know.
    for (const char* key : {KEY, "camp_tips_none", "camp_tips_lost", "camp_tips_unknown"}) {
      const TaskHandle again = Room()->StartTask(tutorial->SetupTips(key));
      player.Step(2);
      EXPECT_FALSE(again.IsRunning()) << key;
      EXPECT_FALSE(TipsOpen()) << key;
    }
  });
}

}  // namespace
}  // namespace tunora::journey
