#include "devtools/menu/developer_menu.h"
#include "engine/core/scene.h"
#include "engine/format/date_time.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/selectable.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/event_characters.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/series.h"
#include "local_server/rules/user.h"
#include "proxies/event/event_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/home_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/vo/room_vo.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/item_shop.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/series.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/training.h"
#include "tests/journeys/routes/valentine.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in a play given up, through its result, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// A play given up on the way home ends at the result, which only a tap leads on from.
JOURNEY(monkey, finds_home_from_a_play_through_its_result) {
  Play([](Player& player) {
    ReachHome(player);
    EnterSong(player);
    SongPlayer(player).PlayTo(3);
    Monkey(player, DEFAULT_SEED).ReturnHome();
  });
  EXPECT_EQ(Server().Calls("/api/musics/nogame").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
