#include "scenes/icons/ui_icon.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/setting/camp_object_effect_menu.h"
#include "screens/room/popups/setting/camp_setting_menu.h"
#include "screens/room/scene/camp_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {

// The list of running effects, which warns before a reset or a copy would end them, shows each object with its
// picture.
JOURNEY(room_effects, the_list_of_running_effects_shows_each_object_with_its_picture) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), 10'000);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.WaitUntil("the machine stands", [] { return static_cast<bool>(BallMachine()); });
    Room()->PopUpManager()->EffectOpen(CampObjectEffectMenu::UI_DELETE_ALERT, std::nullopt, 0);
    Ref<GameObject> row;
    player.WaitUntil("the list's row of the machine", [&] {
      const Ref<CampObjectEffectMenu> list = Room()->PopUpManager()->SettingMenuManager()->EffectMenu();
      row = list ? list->GetObject()->FindDeep(BALL_MACHINE) : nullptr;
      return bool(row);
    });
    EXPECT_TRUE(row->GetComponentInChildren<UIIcon>(Search::IncludeInactive)) << "the machine's picture";
  });
}

}  // namespace tunora::journey
