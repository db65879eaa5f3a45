#include "engine/core/scene.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/profile/profile_choice.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr char TRIM[] = "room_13_450030_00";

/// A player named Noa whose main room holds every sample object; gives their display code and the number of objects.
std::pair<std::string, int> AddFurnishedNeighbour(local::LocalServer& server) {
  std::pair<std::string, int> neighbour;
  server.WithWorld([&](local::World& world) {
    local::Player& other = world.AddPlayer();
    other.State<local::UserState>().name = "Noa";
    CampParamVO& room = *local::RoomsOf(other).rooms.front();
    room.room_data = MakeShared<CampDataVO>(local::FurnishedLayout(world.masters, TRIM));
    for (const auto& object : room.room_data->set_objects)
      local::AddPossession(other, local::Category::ROOM_OBJECT, object->room_object_master_code);
    neighbour = {local::DisplayCode(other), static_cast<int>(room.room_data->set_objects.size())};
  });
  return neighbour;
}

}  // namespace

JOURNEY(room, a_visit_from_a_profile_shows_the_owners_room_saves_nothing_and_back_returns_to_the_profile) {
  const auto [owner, objects] = AddFurnishedNeighbour(Server());
  Play([owner, objects](Player& player) {
    SettleAtHome(player);
    Profile::DisplayCode = owner;
    Scene::FindComponent<UISceneBase>()->FadeOutAndCallScene(SceneName::Profile, true);
    player.WaitForScene("Profile");
    player.WaitForText("Noa");
    player.Wait(1);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("Visit");
    WaitForRoom(player, "OtherCamp");
    EXPECT_TRUE(Room()->IsVisiter());
    EXPECT_EQ(static_cast<int>(Room()->ObjectManager()->GetAllCampObject(true).size()), objects);
    EXPECT_EQ(CampManager::OtherCampOwnerDisplayCode, std::vector<std::string>{owner});
    EXPECT_FALSE(Player::Sees("MainMenu/Shop")) << "the owner's menus are not the visitor's";
    player.Shot("visited_room");

    player.PressBack();
    player.WaitForScene("Profile");
    player.WaitForText("Noa");
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 0) << "a visit never saves";
    EXPECT_EQ(Calls(player, "/api/rooms/update_capture", "PUT"), 0);
    EXPECT_EQ(Calls(player, "/api/rooms/visit", "GET"), 1);
    EXPECT_TRUE(CampManager::OtherCampOwnerDisplayCode.empty());
    player.PressBack();
    player.WaitForScene("Home");
  });
}

}  // namespace tunora::journey
