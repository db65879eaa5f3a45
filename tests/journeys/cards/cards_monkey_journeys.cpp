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

/// Where the monkey starts in the training board, and the deck editor with the situation cards, which random taps from
/// home seldom reach; see tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// The training board, entered as a card's detail enters it, with a refused item list and a lost training answer among
/// the monkey's taps.
JOURNEY(monkey, finds_home_from_the_training_board) {
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    OpenTraining(player, "card_1101");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/items");
      server.LoseNext("/api/card_nodes");
    });
    Monkey monkey(player, DEFAULT_SEED);
    for (int action = 0; action < TRAINING_ACTIONS && CurrentScene() == "Training"; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// Random taps that begin in the deck editor, the situation cards, the missions and the friends, on a failing server.
JOURNEY(monkey, finds_home_from_the_deck_editor_and_the_situation_cards) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    struct Start {
      const char* scene;
      SceneName name;
      const char* ready;
    };
    for (const Start& start :
         {Start{"OrderFormation", SceneName::OrderFormation, "FormationPage/Recommend"},
          Start{"SituationCardList", SceneName::SituationCardList, "SituationCards/EventTab"},
          Start{"Mission", SceneName::Mission, "TabDaily"}, Start{"Friend", SceneName::Friend, "TabSearch"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      monkey.EnterFromHome([&] { Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(start.name, true); }, isIn,
                           [&] { return CurrentScene() == start.scene; },
                           {"SystemDialog/Yes", "SystemDialog/Ok", "Tip/Next"});
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && CurrentScene() == start.scene; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
