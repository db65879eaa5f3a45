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

/// Where the monkey starts in the item shops and a costume shop, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// The shops lie deep in the menu, where random taps from home seldom lead: the monkey starts in each, with its calls
/// spoiled, and must find home from wherever its taps take it.
JOURNEY(monkey, taps_at_random_in_the_item_shops_on_a_failing_server_and_finds_home) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    account.State<local::UserState>().gold = 50000;
    account.State<local::UserState>().paidGems = 1000;
  });
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    // What the first shop leaves unspoiled may meet the second, but never the way into it.
    EnterItemShop(player, "ItemPacks", "ItemPackShop");
    player.OnServer([](local::LocalServer& server) {
      server.CutNext("/api/game_shops/item_pack_list");
      server.LoseNext("/api/game_shops/purchase");
    });
    for (int action = 0; action < DEFAULT_ACTIONS; ++action) monkey.Act();
    monkey.ReturnHome();

    EnterItemShop(player, "Items", "ItemShop");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/game_shops/purchase");
      server.CutNext("/api/game_shops/shop_list");
    });
    for (int action = 0; action < DEFAULT_ACTIONS; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// Random taps from a costume shop's character page, where ticks, previews and purchases are a tap apart, and then the
/// way home; the first round starts from its confirmation.
JOURNEY(monkey, finds_home_from_a_costume_shop) {
  Play([](Player& player) {
    Monkey monkey(player, DEFAULT_SEED);
    for (int round = 0; round < 3; ++round) {
      SettleAtHome(player);
      ReachGameShopTop(player);
      EnterChibiCostumeShop(player);
      player.Tap("shop_chibi/PULSE_GEM");
      player.WaitFor("Characters/product_chibi_0203");
      TapCostumeCharacter(player, "chibi", "0101");
      if (round == 0) {
        player.Tap("Buttons/Check");
        player.WaitFor("ConfirmPopup/Buttons/Ok");
      }
      for (int action = 0; action < 30 && CurrentScene() == "ChibiCharaCostumeShop"; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
