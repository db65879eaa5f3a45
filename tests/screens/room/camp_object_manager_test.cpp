/*
 * Exercises the manager of a room's objects on a bare game object: the ids it gives out, the
 * records it keeps by code for the player and apart from them for the shop, and the counts that
 * change when a piece is bought or placed. Placement also writes to the possessions in
 * CampManager's static data, so the fixture fills those statics before each test and clears them
 * afterwards.
 */
#include "screens/room/camp_object_manager.h"

#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "screens/room/camp_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

class CampObjectManagerTest : public EngineTest {
 protected:
  // The two types behave differently below: type 5 has its use counted, type 4 does not.
  CampObjectManagerTest() {
    masters.Add(RoomObjectMasterVO{.code = "sofa", .object_type = 5});
    masters.Add(RoomObjectMasterVO{.code = "tiles", .object_type = 4});
    // The use count is later read back for this same room 2.
    CampManager::CurrentRoomIndex = 2;
    CampManager::StaticCampDTO = MakeShared<CampDTO>(MakeShared<CampVO>(), masters);
  }
  ~CampObjectManagerTest() override {
    // The statics outlive the fixture while the masters they were built with die with it, so they
    // are cleared here.
    CampManager::ResetStatics();
    m_node->DestroyImmediate();
  }

  Shared<CampObjectData> Record(const std::string& code) {
    auto data = MakeShared<CampObjectData>();
    data->SetupCampObjectData(masters.FindMaster<RoomObjectMasterDTO>(code));
    return data;
  }
  // Owned and purchased counts are both set from the one quantity, as after a first purchase.
  Shared<CampShopBuyDTO> Bought(const std::string& code, int quantity) {
    return MakeShared<CampShopBuyDTO>(
        MakeShared<CampShopBuyVO>(CampShopBuyVO{
            .room_object = MakeShared<CampPossessionObjectVO>(CampPossessionObjectVO{
                .room_object_master_code = code, .quantity = quantity, .purchase_quantity = quantity, .id = 4})}),
        masters);
  }

  FakeMasters masters;
  Ref<GameObject> m_node = GameObject::Create("Objects");
  Ref<CampObjectManager> m_manager = m_node->AddComponent<CampObjectManager>();
};

TEST_F(CampObjectManagerTest, IdsAreTheLeastFreeOnesAndEachIsRegisteredOnce) {
  // Leaves a gap at 2, below the highest id taken.
  for (const int id : {0, 1, 3}) m_manager->RegistrationObjectID(id);
  EXPECT_EQ(m_manager->IssueObjectID(), 2);
  EXPECT_EQ(m_manager->IssueObjectID(), 2) << "issuing takes nothing";
  // A second registration of 3 logs an error and adds nothing; TakeErrors collects that message.
  m_manager->RegistrationObjectID(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("OBJECT ID [3] is Exist")));
  // One removal is enough to free 3. With 0, 1 and 2 taken the next id is 3; a second stored 3
  // would have made it 4.
  m_manager->RemoveObjectID(3);
  m_manager->RegistrationObjectID(2);
  EXPECT_EQ(m_manager->IssueObjectID(), 3) << "3 was there only once";
}

TEST_F(CampObjectManagerTest, TheFirstRecordOfACodeStaysAndTheShopKeepsItsOwn) {
  const auto first = Record("sofa");
  m_manager->AddCampObjectData(first->RoomObjectMasterDto(), first);
  // A different record for the same code is dropped, so the lookup still gives the first pointer.
  m_manager->AddCampObjectData(first->RoomObjectMasterDto(), Record("sofa"));
  EXPECT_EQ(m_manager->GetCampObjectData("sofa"), first);
  EXPECT_EQ(m_manager->GetCampObjectDataList().size(), 1u);
  EXPECT_FALSE(m_manager->GetCampObjectData("lamp"));

  m_manager->AddCampShopObjectData("sofa", Record("sofa"));
  m_manager->UpdateCampShopObjectData("sofa", 1);
  m_manager->UpdateCampShopObjectData("sofa", 7);
  // No shop record has this code, and the call passes without effect.
  m_manager->UpdateCampShopObjectData("lamp", 1);
  const auto shop = m_manager->GetCampShopObjectData("sofa");
  EXPECT_NE(shop, first);
  EXPECT_TRUE(shop->isFavorite);
  EXPECT_FALSE(shop->isRecommend);
  EXPECT_FALSE(first->isFavorite);
}

TEST_F(CampObjectManagerTest, APurchaseSetsTheCountsAndOnlyFurnitureCountsWhereItStands) {
  const auto sofa = Record("sofa");
  m_manager->UpdateCampObjectData(sofa, Bought("sofa", 3));
  EXPECT_EQ(sofa->roomObjectQuantity, 3);
  EXPECT_EQ(sofa->roomObjectPurchaseQuantity, 3);
  // The two numbers are changes, not totals: none more owned, one more in use.
  m_manager->ObjectQuantityUpdate(sofa, 0, 1, nullptr);
  const auto possession = CampManager::StaticCampDTO->GetCampPossessionObjectDTO("sofa");
  ASSERT_TRUE(possession) << "the first piece makes the possession";
  EXPECT_EQ(possession->GetRoomObjectUseQuantityInRoom(2), 1);
  EXPECT_EQ(sofa->roomObjectUseQuantity, 1);

  const auto tiles = Record("tiles");
  m_manager->UpdateCampObjectData(tiles, Bought("tiles", 1));
  // One owned plus one makes two, but the use stays 0 and no possession is created for this type.
  m_manager->ObjectQuantityUpdate(tiles, 1, 1, nullptr);
  EXPECT_EQ(tiles->roomObjectQuantity, 2);
  EXPECT_EQ(tiles->roomObjectUseQuantity, 0);
  EXPECT_FALSE(CampManager::StaticCampDTO->GetCampPossessionObjectDTO("tiles"));
}

}  // namespace
}  // namespace tunora
