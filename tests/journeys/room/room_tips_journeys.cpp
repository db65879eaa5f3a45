#include "engine/graphics/raw_image.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/tips/camp_tips.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/scene/camp_tutorial.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

/// The room's tips viewer, which no screen opens yet: the room is handed pictures and shows them, one a tap.
namespace tunora::journey {
namespace {

constexpr char KEY[] = "camp_tips_chairs";
/// Three pictures that the room has loaded: the shop's icons of three chairs.
const std::vector<std::string> PICTURES{
    "contents/camp/objects_thumbnail/furniture_category/chair/thumbnail_1111101010.png",
    "contents/camp/objects_thumbnail/furniture_category/chair/thumbnail_1111102010.png",
    "contents/camp/objects_thumbnail/furniture_category/chair/thumbnail_1111103010.png"};

Ref<CampTips> Tips() { return Room()->PopUpManager()->TipsPopup()->m_CampTips; }

bool TipsOpen() { return RoomPopupOpen(CampPopup::Tips); }

/// The picture that the tips show now.
const Texture* ShownPicture(Player& player) {
  return player.WaitFor("camp_tips_menu/Picture")->GetComponent<RawImage>()->Texture().Get();
}

/// A task of the room's own, as the room would run it; marks when the tips have ended.
Task ShowTips(Ref<CampTutorial> tutorial, std::string key, std::shared_ptr<bool> ended) {
  co_await tutorial->SetupTips(std::move(key));
  *ended = true;
}

JOURNEY(room_tips, each_tap_shows_the_next_picture_and_the_last_ends_the_tips_which_a_key_shows_once) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    ASSERT_TRUE(Tips()) << "the room's interface holds the tips viewer";
    bool loaded = false;
    RoomPart<CampTutorial>()->CreateTipsImage({{KEY, PICTURES}, {"camp_tips_none", {}}}, [&loaded] { loaded = true; });
    player.WaitUntil("the pictures", [&] { return loaded; });

    const auto ended = std::make_shared<bool>(false);
    Room()->StartTask(ShowTips(RoomPart<CampTutorial>(), KEY, ended));
    player.WaitUntil("the tips open", TipsOpen);
    player.Shot("tips_first_picture");
    std::vector<const Texture*> shown{ShownPicture(player)};
    for (int tap = 2; tap <= 3; ++tap) {
      player.Tap("camp_tips_menu/TapArea");
      player.WaitUntil("the tips closed between pictures", [] { return !TipsOpen(); });
      player.WaitUntil("the next picture", TipsOpen);
      player.Settle();
      shown.push_back(ShownPicture(player));
      EXPECT_FALSE(*ended);
    }
    player.ShotAsItIs("tips_last_picture");
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 3u) << "three pictures, one after another";
    EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& texture) { return !texture; }));
    player.Tap("camp_tips_menu/TapArea");
    player.WaitUntil("the tips ended", [&] { return *ended; });
    EXPECT_FALSE(TipsOpen());

    // The key's pictures were used up: shown again, there is nothing to page through, and it ends at once; so does
    // a key without pictures, and one that the room does not know.
    for (const char* key : {KEY, "camp_tips_none", "camp_tips_unknown"}) {
      const auto again = std::make_shared<bool>(false);
      Room()->StartTask(ShowTips(RoomPart<CampTutorial>(), key, again));
      player.Step(2);
      EXPECT_TRUE(*again) << key;
      EXPECT_FALSE(TipsOpen()) << key;
    }
  });
}

}  // namespace
}  // namespace tunora::journey
