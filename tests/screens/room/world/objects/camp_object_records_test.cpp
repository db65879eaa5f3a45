/*
 * Checks the bookkeeping for room objects: which ids are free, which record stands for a code, and
 * how purchases and placements change the counts. The records work on a camp built over fake
 * masters, and a placement is followed both in the object's own record and in the camp's
 * possession of that code. The shop's records are filled and read through calls of their own, so
 * the same code can have one record on either side.
 */
#include "screens/room/world/objects/camp_object_records.h"

#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

class CampObjectRecordsTest : public EngineTest {
 protected:
  // The two masters differ in code and object type alone, so a difference in how sofa and tiles
  // are counted comes from there. The room set here, 2, is the one whose use count is asked for
  // later.
  CampObjectRecordsTest() {
    masters.Add(RoomObjectMasterVO{.code = "sofa", .object_type = 5});
    masters.Add(RoomObjectMasterVO{.code = "tiles", .object_type = 4});
    camp = MakeShared<CampDTO>(MakeShared<CampVO>(), masters);
    m_records.SetRoom(camp, 2);
  }

  // Makes a new record on each call, so two records of one code can be told apart by comparing
  // pointers.
  Shared<CampObjectData> Record(const std::string& code) {
    auto data = MakeShared<CampObjectData>();
    data->SetupCampObjectData(masters.FindMaster<RoomObjectMasterDTO>(code));
    return data;
  }
  // The quantity owned and the quantity purchased get the same number, so a test expects both
  // counts to equal what it passes in.
  Shared<CampShopBuyDTO> Bought(const std::string& code, int quantity) {
    return MakeShared<CampShopBuyDTO>(
        MakeShared<CampShopBuyVO>(CampShopBuyVO{
            .room_object = MakeShared<CampPossessionObjectVO>(CampPossessionObjectVO{
                .room_object_master_code = code, .quantity = quantity, .purchase_quantity = quantity, .id = 4})}),
        masters);
  }

  FakeMasters masters;
  Shared<CampDTO> camp;
  CampObjectRecords m_records;
};

TEST_F(CampObjectRecordsTest, IdsAreTheLeastFreeOnesAndEachIsRegisteredOnce) {
  for (const int id : {0, 1, 3}) m_records.RegistrationObjectID(id);
  EXPECT_EQ(m_records.IssueObjectID(), 2);
  EXPECT_EQ(m_records.IssueObjectID(), 2) << "issuing takes nothing";
  // A second registration of 3 is reported as an error and stores nothing. The single removal
  // below then frees the id: with 0, 1 and 2 registered, the least free one is 3.
  m_records.RegistrationObjectID(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("OBJECT ID [3] is Exist")));
  m_records.RemoveObjectID(3);
  m_records.RegistrationObjectID(2);
  EXPECT_EQ(m_records.IssueObjectID(), 3) << "3 was there only once";
}

TEST_F(CampObjectRecordsTest, TheFirstRecordOfACodeStaysAndTheShopKeepsItsOwn) {
  const auto first = Record("sofa");
  m_records.AddCampObjectData(first->RoomObjectMasterDto(), first);
  // A different record under the same code: the pointer comparison and the list size of 1 show
  // that it neither replaces the first nor joins it.
  m_records.AddCampObjectData(first->RoomObjectMasterDto(), Record("sofa"));
  EXPECT_EQ(m_records.GetCampObjectData("sofa"), first);
  EXPECT_EQ(m_records.GetCampObjectDataList().size(), 1u);
  EXPECT_FALSE(m_records.GetCampObjectData("lamp"));

  m_records.AddCampShopObjectData("sofa", Record("sofa"));
  // Type 1 marks the record as a favourite. Type 7 changes neither flag, and an update for a code
  // without a shop record is passed over.
  m_records.UpdateCampShopObjectData("sofa", 1);
  m_records.UpdateCampShopObjectData("sofa", 7);
  m_records.UpdateCampShopObjectData("lamp", 1);
  const auto shop = m_records.GetCampShopObjectData("sofa");
  EXPECT_NE(shop, first);
  EXPECT_TRUE(shop->isFavorite);
  EXPECT_FALSE(shop->isRecommend);
  EXPECT_FALSE(first->isFavorite);
}

TEST_F(CampObjectRecordsTest, APurchaseSetsTheCountsAndOnlyFurnitureCountsWhereItStands) {
  const auto sofa = Record("sofa");
  m_records.UpdateCampObjectData(sofa, Bought("sofa", 3));
  EXPECT_EQ(sofa->roomObjectQuantity, 3);
  EXPECT_EQ(sofa->roomObjectPurchaseQuantity, 3);
  // The first number changes the quantity owned, the second the quantity in use: 0 and 1 leave
  // three sofas owned, with one of them standing in the room.
  m_records.ObjectQuantityUpdate(sofa, 0, 1, nullptr);
  const auto possession = camp->GetCampPossessionObjectDTO("sofa");
  ASSERT_TRUE(possession) << "the first piece makes the possession";
  EXPECT_EQ(possession->GetRoomObjectUseQuantityInRoom(2), 1);
  EXPECT_EQ(sofa->roomObjectUseQuantity, 1);

  const auto tiles = Record("tiles");
  m_records.UpdateCampObjectData(tiles, Bought("tiles", 1));
  // Both numbers are 1 here: the quantity goes from 1 to 2, while the use count stays 0 and the
  // camp gets no possession for the code.
  m_records.ObjectQuantityUpdate(tiles, 1, 1, nullptr);
  EXPECT_EQ(tiles->roomObjectQuantity, 2);
  EXPECT_EQ(tiles->roomObjectUseQuantity, 0);
  EXPECT_FALSE(camp->GetCampPossessionObjectDTO("tiles"));
}

}  // namespace
}  // namespace tunora
