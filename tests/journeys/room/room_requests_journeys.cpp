#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "screens/room/camp_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr char LAMP[] = "room_12_222020_00";
constexpr int LAMP_ID = 41;

void Answer(Player& player, const std::string& path, const std::string& json) {
  player.OnServer([](local::LocalServer& server, std::string path, std::string json) { server.Serve(path, json); },
                  path, json);
}

}  // namespace

// The level-up and collecting requests of placed objects, which the objects' parts send once they can be placed,
// against answers written here.
JOURNEY(room_gallery, the_level_up_and_collect_requests_keep_the_rooms_timers_and_funds_in_step_with_the_answers) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) { local::AddPossession(me, local::Category::ROOM_OBJECT, LAMP, 1); });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampManager& room = *Room();
    ASSERT_TRUE(CampManager::StaticCampDTO->GetCampPossessionObjectDTO(LAMP));
    auto& setups = CampManager::StaticCampDTO->SetupObjectDictionary;
    auto& levelling = CampManager::StaticCampDTO->LevelupSetupObjectDictionary;

    Answer(player, "/api/room_objects/start_level_up", R"({"remain_level_up_sec": 3725, "gold": 1234})");
    int seconds = -1;
    room.RequestCampObjectLevelup(LAMP, nullptr, LAMP_ID, [&seconds](int left) { seconds = left; }, {});
    player.WaitUntil("the level-up", [&seconds] { return seconds >= 0; });
    EXPECT_EQ(seconds, 3725);
    EXPECT_EQ(room.GoldNum(), 1234) << "the answer's gold is shown";
    ASSERT_TRUE(levelling.contains(LAMP));
    EXPECT_EQ(setups.at(LAMP)->LevelupStatus, 1);
    EXPECT_EQ(setups.at(LAMP)->RemainLevelupSec, 3725);

    Answer(player, "/api/room_objects/cancel_level_up", R"({"remain_level_up_sec": 0, "gold": 1800})");
    bool cancelled = false;
    room.RequestCampObjectLevelupCancel(LAMP, nullptr, LAMP_ID, 600,
                                        [&cancelled](Shared<CampObjectLevelupDTO>) { cancelled = true; }, {});
    player.WaitUntil("the cancel", [&cancelled] { return cancelled; });
    EXPECT_FALSE(levelling.contains(LAMP));
    EXPECT_FALSE(setups.contains(LAMP)) << "a lamp produces nothing, so it keeps no timers";

    const int gems = room.PulseGemNum();
    Answer(player, "/api/room_objects/finish_level_up",
           R"({"pulse_gem_detail": {"free_pulse_gem": 20, "paid_pulse_gem": 7}, "room_object": {}})");
    bool finished = false;
    room.RequestCampObjectLevelupComplete(LAMP_ID, true,
                                          [&finished](Shared<CampObjectLevelupCompDTO>) { finished = true; }, {});
    player.WaitUntil("the finish", [&finished] { return finished; });
    EXPECT_NE(gems, 27);
    EXPECT_EQ(room.PulseGemNum(), 27) << "free and paid gems of the answer";

    Answer(player, "/api/room_objects/set_collect_object", R"({"remain_pop_item_receive_sec": 90})");
    Shared<CampSetupObjectDTO> placed;
    room.RequestSetCollectObject(LAMP, nullptr, LAMP_ID, 90,
                                 [&placed](Shared<CampSetupObjectDTO> set) { placed = set; }, {});
    player.WaitUntil("the collect object", [&placed] { return placed != nullptr; });
    ASSERT_TRUE(setups.contains(LAMP));
    EXPECT_EQ(setups.at(LAMP)->RoomObjectID, LAMP_ID);
    EXPECT_EQ(setups.at(LAMP)->RemainPopItemReceiveSec, 90);

    Answer(player, "/api/room_objects/remove_collect_object", "{}");
    bool removed = false;
    room.RequestRemoveCollectObject(LAMP, LAMP_ID, [&removed] { removed = true; }, {});
    player.WaitUntil("the removal", [&removed] { return removed; });
    EXPECT_FALSE(setups.contains(LAMP));
    EXPECT_TRUE(Player::CanTap("MainMenu/Shop")) << "every loading view has gone";
    player.Shot("after_the_object_requests");
  });
}

}  // namespace tunora::journey
