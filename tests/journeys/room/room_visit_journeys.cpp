/*
 * Plays two visits to other players' rooms against the local server and checks three things along
 * the way: the scene shown, the requests sent and the list of visited owners kept by CampProxy.
 * Neighbours are seeded before play starts, and their display codes are carried into the played
 * steps to tell the rooms apart. That list works as a stack: a visit to a new owner adds a code at
 * its end, and going back takes one off. Request counts mean something only from the last
 * ClearCalls on.
 */
#include "engine/core/scene.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/room/camp_proxy.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/visit/camp_visit.h"
#include "screens/room/world/objects/camp_object_manager.h"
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
    // One possession is added for each placed object, so a piece laid twice is also added twice.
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
    // The scene call below carries no owner, so the code has to be set before it.
    Profile::DisplayCode = owner;
    Scene::FindComponent<UISceneBase>()->FadeOutAndCallScene(SceneName::Profile, true);
    player.WaitForScene("Profile");
    player.WaitForText("Noa");
    player.Settle();
    // Cleared once the profile has settled, so the counts below cover only the visit and the way
    // back.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("Visit");
    WaitForRoom(player, "OtherCamp");
    EXPECT_TRUE(Room()->IsVisiter());
    EXPECT_EQ(static_cast<int>(Room()->ObjectManager()->GetAllCampObject(true).size()), objects);
    EXPECT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes, std::vector<std::string>{owner});
    EXPECT_FALSE(Player::Sees("MainMenu/Shop")) << "the owner's menus are not the visitor's";
    player.ShotAsItIs("visited_room");

    player.PressBack();
    player.WaitForScene("Profile");
    player.WaitForText("Noa");
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 0) << "a visit never saves";
    EXPECT_EQ(Calls(player, "/api/rooms/update_capture", "PUT"), 0);
    // Counted after the return, so this also shows that going back asks for no second visit.
    EXPECT_EQ(Calls(player, "/api/rooms/visit", "GET"), 1);
    EXPECT_TRUE(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.empty());
    player.PressBack();
    player.WaitForScene("Home");
  });
}

JOURNEY(room, a_random_visit_from_the_own_room_saves_it_names_the_owner_and_back_returns_to_the_own_room) {
  const std::string first = AddFurnishedNeighbour(Server()).first;
  // With a second neighbour there is another owner to walk on to, whichever of the two the random
  // visit shows.
  const std::string second = AddFurnishedNeighbour(Server()).first;
  Play([first, second](Player& player) {
    EnterRoomFromHome(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    // Each step leaves one room scene for the next.
    const auto then = [&player](const std::function<void()>& step, const std::string& scene) {
      // A visit from one visited room to the next keeps the scene name OtherCamp, so waiting for
      // the name alone could be met by the old room. The reference turns empty when that room is
      // destroyed, which proves the change.
      const Ref<CampManager> before = Room();
      step();
      player.WaitUntil("the room to be left", [&before] { return !before; });
      WaitForRoom(player, scene);
    };
    then([] { RoomPart<CampVisit>()->VisitRandom(); }, "OtherCamp");
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 1) << "the own room is saved before it is left";
    // Stops here on an empty list, because back() below needs an element.
    ASSERT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.size(), 1u);
    EXPECT_NE(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.back(), "")
        << "the random visit learns whose room it is";
    EXPECT_FALSE(Proxy<CampProxy>().RoomVisits().return2Profile);
    player.ShotAsItIs("random_visit");
    // Visiting the shown owner again adds nothing; another owner is one more step of the walk.
    const std::string shown = Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.back();
    then([&shown] { RoomPart<CampVisit>()->VisitFriends(shown); }, "OtherCamp");
    EXPECT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes, std::vector<std::string>{shown});
    const std::string other = shown == first ? second : first;
    then([&other] { RoomPart<CampVisit>()->VisitFriends(other); }, "OtherCamp");
    EXPECT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes, (std::vector<std::string>{shown, other}));
    // The list goes from {shown, other} to {shown}, so this back still ends in a visited room; the
    // next one empties the walk and reaches the own room.
    then([&player] { player.PressBack(); }, "OtherCamp");
    EXPECT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.size(), 1u) << "back walks the visits";
    then([&player] { player.PressBack(); }, "Camp");
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 1) << "a visit saves nothing";
    player.PressBack();
    player.WaitForScene("Home");
  });
}

}  // namespace tunora::journey
