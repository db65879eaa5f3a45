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

/// Where the monkey starts in a character's page and cards, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// Random taps that begin on a character's page, then in the character's cards and in the character's stories, on a
/// failing server.
JOURNEY(monkey, finds_home_from_a_characters_page_and_cards) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    const auto isWithTheCharacters = [] {
      const std::string scene = CurrentScene();
      return scene == "CharacterList" || scene == "CharacterDetail" || scene == "CharacterCardList" ||
             scene == "StoryAnotherCharacter";
    };
    struct Start {
      const char* scene;
      const char* ready;
      /// What leads on from the character's page, if anything.
      const char* wayOn;
    };
    for (const Start& start : {Start{"CharacterDetail", "Buttons/Card", nullptr},
                               Start{"CharacterCardList", "Cards/CardThumbnail", "Buttons/Card"},
                               Start{"StoryAnotherCharacter", "Title/Buttons/Main", "Buttons/Story"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      monkey.EnterFromHome(
          [] { Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(SceneName::CharacterList, true); }, isIn,
          isWithTheCharacters, {"SystemDialog/Yes", "SystemDialog/Ok", "Icons/CharacterIcon", start.wayOn});
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && isWithTheCharacters(); ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
