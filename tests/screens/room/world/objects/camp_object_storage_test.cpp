/*
 * Follows two ways of putting objects away: clearing the whole room, and removing a single piece
 * through a request that the test answers by hand. The pieces are real nodes in a folder, so what
 * the clearing spared is read from the scene itself. Both ways report their end through a callback
 * and need frames to be stepped before the outcome can be checked. Each test destroys the root as
 * its last step.
 */
#include "screens/room/world/objects/camp_object_storage.h"

#include "scenes/view/base_page.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "screens/room/world/objects/camp_object_records.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

/// The room's side of a level-up's finish: asked for and left unanswered.
class FinishAskingRoom : public BasePage {
  COMPONENT(FinishAskingRoom, BasePage);

 protected:
  void OnCreate() override {
    BasePage::OnCreate();
    // The handler drops the action it is handed, so nothing ever carries a requested finish
    // further.
    AddViewEventHandler(CampObjectGrowthBase::RequestCampObjectLevelupHandle, [](Ref<GameObject>, bool, Action<>) {});
  }
};

}  // namespace

// Stands between two unnamed namespaces, in tunora itself. The class can still be named here,
// since the names of an unnamed namespace are visible in the one around it.
DESCRIBE(FinishAskingRoom) {}

namespace {

/// The storage of a room whose placed pieces stand in a folder, with no server to tell.
class CampObjectStorageTest : public EngineTest {
 protected:
  // The body runs after the member initialisers, so the folder, the storage and the hand exist by
  // now, although the hand is declared last. The two growth rows are what make a piece level 1 of
  // 2, with a level left to rise to.
  CampObjectStorageTest() {
    m_masters.Add(RoomObjectMasterVO{.code = "well", .work_category = "WELL"});
    for (const int level : {1, 2})
      m_masters.Add(
          RoomObjectGrowthMasterVO{.code = "well_" + std::to_string(level), .work_category = "WELL", .level = level});
    CampObjectStorage::Objects objects;
    // The folder is read afresh at each call, so pieces created after this setup are found too.
    objects.placed = [this] { return Placed(); };
    m_storage->Setup({m_hand, {}, m_folder, MakeShared<CampObjectRecords>(), MakeShared<CampObjectActions>()},
                     std::move(objects));
  }

  /// A placed piece at level 1 of 2; with a growth part or a present box where asked, whose state the caller then sets.
  Ref<CampObject> Piece(const std::string& name, bool growth = false, bool box = false) {
    const Ref<GameObject> node = GameObject::Create(name, m_folder);
    const auto object = node->AddComponent<CampObject>();
    if (growth) node->AddComponent<CampObjectGrowth>();
    if (box) node->AddComponent<CampObjectPresentBox>();
    object->SetObjectData(RecordOf({.code = "well", .work_category = "WELL"}, m_masters));
    object->SetGrowthData(nullptr, {}, nullptr);
    object->IsMine = true;
    return object;
  }
  // Children without a CampObject are passed over. The list follows the order of the folder, which
  // is the order in which the pieces were created.
  std::vector<Ref<CampObject>> Placed() const {
    std::vector<Ref<CampObject>> placed;
    for (const Ref<GameObject>& child : m_folder->Children()) {
      if (const auto object = child->GetComponent<CampObject>()) placed.push_back(object);
    }
    return placed;
  }
  std::vector<std::string> PlacedNames() const {
    std::vector<std::string> names;
    for (const Ref<CampObject>& object : Placed()) names.push_back(object->Owner().Name());
    return names;
  }

  FakeMasters m_masters;
  // The root has to come before the folder and the storage, which are created beneath it. It
  // carries the page that handles the level-up request, so the pieces hang below that page.
  Ref<GameObject> m_root = [] {
    const Ref<GameObject> root = GameObject::Create("Objects");
    root->AddComponent<FinishAskingRoom>();
    return root;
  }();
  Ref<GameObject> m_folder = GameObject::Create("ObjectFolder", m_root);
  Ref<CampObjectStorage> m_storage = GameObject::Create("Storage", m_root)->AddComponent<CampObjectStorage>();
  Shared<CampObjectHand> m_hand = MakeShared<CampObjectHand>();
};

// Of the seven pieces, Plain, Grown and Empty box go away. Having a growth part or a present box
// is therefore not enough to stay: a level-up must be open or an item waiting.
TEST_F(CampObjectStorageTest, PuttingEverythingAwayLeavesPiecesUnderALevelUpAndBoxesWithItemsWaiting) {
  Piece("Plain");
  Piece("Building", true)->ObjectGrowth()->LevelUp(600);
  // Built and finished, and the server refused the finish: the level-up waits to be completed again.
  const Ref<CampObject> finished = Piece("Finished", true);
  finished->ObjectGrowth()->LevelUp(600);
  // The false stands for the refused finish. Together with RestoreLevel it leaves a piece that no
  // longer builds and still must not be put away, so a check of IsBuilding alone would lose it.
  finished->ObjectGrowth()->LevelUpComplete(finished->GetObject(), false, {});
  finished->ObjectGrowth()->RestoreLevel();
  ASSERT_FALSE(finished->ObjectGrowth()->IsBuilding());
  Piece("Grown", true);
  // Sixty seconds on the timer and one item already waiting, which is what keeps this piece in the
  // room.
  Piece("Waiting", true, true)->ObjectPresentBox()->Setup(60, 1);
  Piece("Empty box", false, true);
  // The room's record says that an item waits, before the box has counted any.
  Piece("Told waiting", true, true)->ObjectPresentBox()->SetReceiveWait(true);
  bool done = false;
  m_storage->StartReceiptAll(true, true, true, [&done] { done = true; });
  ASSERT_TRUE(StepUntil([&done] { return done; }));
  EXPECT_EQ(PlacedNames(), (std::vector<std::string>{"Building", "Finished", "Waiting", "Told waiting"}));
  m_root->DestroyImmediate();
}

TEST_F(CampObjectStorageTest, ARemovalThatARetryAnswersAfterARefusalLetsTheSaveGoAndEndsOnce) {
  std::vector<std::string> seen;
  int holds = 1;  // another part's
  CampObjectRoom room;
  // Saves at once and calls back within the call, so the order in the list is the order in which
  // the storage asked.
  room.saves.save = [&seen](Action<> then) {
    seen.push_back("save");
    if (then) then();
  };
  room.saves.holdSave = [&holds] { ++holds; };
  // Never goes below zero, as a release without a hold must not count against a later hold.
  room.saves.releaseSave = [&holds] { holds = std::max(holds - 1, 0); };
  // One answer with two ends: tell reports a failure and leaves the answer open, give delivers the
  // success. This lets a refusal come first and the answer of a retry after it.
  const Answer<> removal;
  const auto give = removal.Setter();
  const auto tell = removal.Teller();
  room.requests.removeCollect = [&removal](std::string, int) { return CampAnswer<>(removal); };
  m_storage->SetRoom(room);

  // The count of holds goes from 1 to 2 while the request is open, stays at 2 after the failure,
  // and returns to 1 with the late answer. The end is reported once, at the failure, and the late
  // answer adds just the save.
  StartGlobalTask(m_storage->RemoveCollectObject(RecordOf({}), 7, true, [&seen] { seen.push_back("ended"); }));
  StepFrames(2);
  EXPECT_EQ(holds, 2) << "the save waits for the answer";
  tell();
  StepFrames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"ended"})) << "a failure told ends the put-away at once";
  EXPECT_EQ(holds, 2) << "while a retry may still answer";
  give();
  StepFrames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"ended", "save"}));
  EXPECT_EQ(holds, 1) << "the other part's hold stays";
  // Takes the storage down while the local variables that its callbacks refer to are still alive.
  m_root->DestroyImmediate();
}

}  // namespace
}  // namespace tunora
