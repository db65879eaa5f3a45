/*
 * Sets up object records from master rows and checks what they derive: whether a limited effect
 * exists and runs now, the grade and descriptions of a level, and the counts taken from a
 * possession. Each test adds its rows to the fake masters before it makes a record, because setup
 * looks the master up by code.
 */
#include "screens/room/common/camp_object_data.h"

#include "engine/core/time.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

class CampObjectDataTest : public EngineTest {
 protected:
  CampObjectData Record(const std::string& code) {
    CampObjectData data;
    data.SetupCampObjectData(masters.FindMaster<RoomObjectMasterDTO>(code));
    return data;
  }

  FakeMasters masters;
  // Read once for each test, so the start and end times in the rows share one reference point.
  const int64_t now = Time::UnixSeconds();
};

// An end time makes the effect limited, and it is active when the present lies between start and
// end. An hour before its start the row is limited but not active, and so is one that ended a
// minute ago.
TEST_F(CampObjectDataTest, ALimitedEffectIsOnlyThatOfAMasterWithAnEndAndWorksOnlyWithinItsTime) {
  masters.Add(RoomObjectMasterVO{.code = "plain", .object_type = 5});
  masters.Add(
      RoomObjectMasterVO{.code = "soon", .object_type = 5, .work_start_at = now + 3600, .work_end_at = now + 7200});
  masters.Add(RoomObjectMasterVO{.code = "now", .object_type = 5, .work_start_at = now - 60, .work_end_at = now + 60});
  masters.Add(RoomObjectMasterVO{.code = "over", .object_type = 5, .work_start_at = 1, .work_end_at = now - 60});
  const struct {
    const char* code;
    bool limited;
    bool active;
  } cases[] = {{"plain", false, false}, {"soon", true, false}, {"now", true, true}, {"over", true, false}};
  for (const auto& expected : cases) {
    const CampObjectData data = Record(expected.code);
    EXPECT_EQ(data.isLimitedEffectObject, expected.limited) << expected.code;
    EXPECT_EQ(data.isLimitedEffectActive, expected.active) << expected.code;
    // A record made from a master alone has id -1, level 1 and no place in a list.
    EXPECT_EQ(data.roomObjectID, -1);
    EXPECT_EQ(data.roomObjectLevel, 1);
    EXPECT_EQ(data.contentLinkIndex, -1);
  }
}

TEST_F(CampObjectDataTest, LevelsGiveGradesAndDescriptionsUpToTheLastRow) {
  masters.Add(RoomObjectMasterVO{.code = "well",
                                 .category_1 = "2",
                                 .category_2 = "22",
                                 .file_name = "12_222010_00",
                                 .work_category = "WELL",
                                 .object_type = 5});
  // The growth rows share the object's work category and are found by level. Grade is level plus
  // one, so level 2 must give grade 3 and not 2.
  for (const int level : {1, 2}) {
    masters.Add(RoomObjectGrowthMasterVO{.code = "well_" + std::to_string(level),
                                         .work_category = "WELL",
                                         .description = "Level " + std::to_string(level),
                                         .short_description = "L",
                                         .level = level,
                                         .grade = level + 1});
  }
  CampObjectData data = Record("well");
  EXPECT_TRUE(data.IsLevelUpObject());
  data.roomObjectLevel = 2;
  EXPECT_EQ(data.GetObjectGrade(), 3);
  EXPECT_EQ(data.IconTextureName(), "contents/camp/objects_thumbnail/living_category/variety/thumbnail_1222201210.png");
  EXPECT_EQ(data.GetObjectEffectDesctription(2), "Level 2");
  // Level 3 has no row. The two general descriptions then fall back to a localised text, while the
  // control menu gets an empty string.
  EXPECT_EQ(data.GetObjectEffectDesctription(3), LocalizationManager::GetText("common/empty_description"));
  EXPECT_EQ(data.GetObjectEffectShortDesctription(3), LocalizationManager::GetText("common/empty_description"));
  // Guards the two checks above, which would also pass if the localised text were itself empty.
  EXPECT_NE(data.GetObjectEffectDesctription(3), "");
  EXPECT_EQ(data.GetObjectEffectDesctriptionOnControlMenu(3), "");
  EXPECT_FALSE(data.GetRoomPopItemLevelMasterDTO());
}

TEST_F(CampObjectDataTest, AnOwnedFloorKeepsTheRoomWorldsUseCountWhileFurnitureTakesTheRooms) {
  masters.Add(RoomObjectMasterVO{.code = "tiles", .object_type = 4});
  masters.Add(RoomObjectMasterVO{.code = "sofa", .object_type = 5});
  // Each use entry reads as room:count, so "1:2" means two pieces in room 1 and "3:1" one piece in
  // room 3.
  const auto owned = [&](const std::string& code) {
    return CampPossessionObjectDTO(
        MakeShared<CampPossessionObjectVO>(CampPossessionObjectVO{
            .room_object_master_code = code, .level = 2, .quantity = 5, .use_quantity_all = {"1:2", "3:1"}, .id = 9}),
        masters);
  };
  CampObjectData tiles = Record("tiles");
  tiles.roomObjectUseQuantity = 1;
  // The second argument is the room. Quantity 5 and id 9 come from the possession for this type
  // too.
  tiles.SetObjectState(owned("tiles"), 3);
  EXPECT_EQ(tiles.roomObjectUseQuantity, 1);
  EXPECT_EQ(tiles.roomObjectQuantity, 5);
  EXPECT_EQ(tiles.roomObjectID, 9);

  CampObjectData sofa = Record("sofa");
  // For room 1 the entry "1:2" gives a use count of 2.
  sofa.SetObjectState(owned("sofa"), 1);
  EXPECT_EQ(sofa.roomObjectUseQuantity, 2);
  EXPECT_EQ(sofa.roomObjectLevel, 2);
}

}  // namespace
}  // namespace tunora
