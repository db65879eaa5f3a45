#include "engine/graphics/camera.h"
#include "engine/input/raw_input.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "screens/room/camp_chibi_chara.h"
#include "screens/room/camp_chibi_chara_manager.h"
#include "screens/room/camp_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

Ref<CampChibiCharaManager> Figures() { return Room()->GetCampChibiCharaManager(); }

}  // namespace

JOURNEY(room_figures, the_characters_appear_one_after_another_and_walk) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.Shot("figures_appeared");
    const auto& figures = Figures()->GetUnits();
    ASSERT_FALSE(figures.empty());
    std::vector<Vec2> start;
    for (const auto& figure : figures) start.push_back(figure->GetNowCell());
    player.Wait(8);
    player.Shot("figures_walked");
    int moved = 0;
    for (size_t i = 0; i < figures.size(); ++i) moved += figures[i]->GetNowCell() != start[i];
    EXPECT_GT(moved, 0);
  });
}

}  // namespace tunora::journey
