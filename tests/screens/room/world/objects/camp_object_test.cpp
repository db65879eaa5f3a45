#include "screens/room/world/objects/camp_object.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_base_parts.h"
#include "scenes/view/base_page.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object_attach.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_parts.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using Rotate = CampObject::RotatePattern;

/// The room's side of a growth: its popup is not made, and its finishes are asked for and left unanswered.
class GrowthRoom : public BasePage {
  COMPONENT(GrowthRoom, BasePage);

 protected:
  void OnCreate() override {
    BasePage::OnCreate();
    AddViewEventHandler(CampObjectGrowthBase::RequestCampObjectLevelupHandle, [](Ref<GameObject>, bool, Action<>) {});
  }
};

}  // namespace

DESCRIBE(GrowthRoom) {}

namespace {

class CampObjectTest : public EngineTest {
 protected:
  Ref<CampObject> Object(std::string_view name) const { return m_root->Find(name)->GetComponent<CampObject>(); }
  Ref<CampObjectParts> Part(std::string_view path) const { return m_root->Find(path)->GetComponent<CampObjectParts>(); }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampObjects"));
};

TEST(CampObjectTurn, TheReferenceCellMovesSoThatTheFootprintTurnsInPlace) {
  const struct {
    Vec2 cell, size;
    Rotate before, after;
    Vec2 expected;
  } cases[] = {
      {{10, 10}, {2, 1}, Rotate::ROTATE_0, Rotate::ROTATE_90, {11, 9}},
      {{11, 9}, {1, 2}, Rotate::ROTATE_90, Rotate::ROTATE_0, {10, 10}},
      {{10, 10}, {3, 3}, Rotate::ROTATE_0, Rotate::ROTATE_90, {10, 10}},
      {{10, 10}, {1, 1}, Rotate::ROTATE_90, Rotate::ROTATE_0, {10, 10}},
      {{10, 10}, {2, 1}, Rotate::ROTATE_90, Rotate::ROTATE_180, {11, 10}},
      {{10, 10}, {1, 2}, Rotate::ROTATE_180, Rotate::ROTATE_270, {10, 10}},
      {{10, 10}, {1, 1}, Rotate::ROTATE_270, Rotate::ROTATE_0, {9, 10}},
  };
  for (const auto& turn : cases) {
    EXPECT_EQ(CampObject::RotatedReferenceCell(turn.cell, turn.size, turn.before, turn.after), turn.expected)
        << static_cast<int>(turn.before) << " to " << static_cast<int>(turn.after);
  }
}

TEST_F(CampObjectTest, AnOrdinaryObjectAlternatesWhileAPartitionGoesAllRound) {
  const auto ordinary = Object("Mirrored");
  ordinary->SetObjectDefaultOccupancySize({2, 1});
  ordinary->SetObjectOccupancySize({2, 1});
  std::vector<Rotate> seen;
  for (int step = 0; step < 4; ++step) {
    ordinary->Rotate(true);
    seen.push_back(ordinary->RotateState());
  }
  EXPECT_EQ(seen, (std::vector{Rotate::ROTATE_90, Rotate::ROTATE_0, Rotate::ROTATE_90, Rotate::ROTATE_0}));

  ordinary->Rotate(true);
  EXPECT_EQ(ordinary->ObjectOccupancySize(), Vec2(1, 2));
  EXPECT_EQ(m_root->Find("Mirrored/LR")->GetTransform().LocalScale().x, -1);
  EXPECT_EQ(Part("Mirrored/LR/Lamp")->KeepOutAreaSize(), Vec2(1, 2));
  EXPECT_EQ(Part("Mirrored/LR/Lamp")->KeepOutAreaOffset(), Vec2(0, 1));
  ordinary->Rotate(Rotate::ROTATE_180);
  EXPECT_EQ(ordinary->RotateState(), Rotate::ROTATE_0) << "an ordinary object never faces 180";
  EXPECT_EQ(ordinary->ObjectOccupancySize(), Vec2(2, 1));
  EXPECT_EQ(m_root->Find("Mirrored/LR")->GetTransform().LocalScale().x, 1);
  ordinary->Rotate(Rotate::ROTATE_0);
  EXPECT_EQ(ordinary->RotateState(), Rotate::ROTATE_0) << "turning to the present turn does nothing";
  EXPECT_EQ(ordinary->ObjectOccupancySize(), Vec2(2, 1));
  EXPECT_EQ(m_root->Find("Mirrored/LR")->GetTransform().LocalScale().x, 1);

  const auto partition = Object("Partition");
  seen.clear();
  std::vector<bool> rightShown;
  for (int step = 0; step < 4; ++step) {
    partition->Rotate(true);
    seen.push_back(partition->RotateState());
    rightShown.push_back(m_root->Find("Partition/Right")->IsActiveSelf());
  }
  EXPECT_EQ(seen, (std::vector{Rotate::ROTATE_90, Rotate::ROTATE_180, Rotate::ROTATE_270, Rotate::ROTATE_0}));
  EXPECT_EQ(rightShown, (std::vector{true, false, true, false})) << "the two looks take turns";
  EXPECT_EQ(partition->GetCurrentGroup()->Owner().Name(), "Left");
}

TEST_F(CampObjectTest, DepthComesFromTheLeastWeightUnderTheLooksPartsAndAFloorPartLiesFlat) {
  std::vector<int> weights(24 * 24, 50);
  weights[3 * 24 + 4] = 9;
  weights[4 * 24 + 4] = 7;
  const auto object = Object("Mirrored");
  object->SetInField(true);
  // Off a grid, the object stays where it is put and keeps its reference cell.
  object->MovePosition({3, 4}, true);
  EXPECT_EQ(object->ReferenceCellID(), Vec2(-1, -1));

  const auto group = m_root->Find("Mirrored/LR")->GetComponent<CampObjectPartsGroup>();
  EXPECT_EQ(group->SetWeightPos({3, 4}, weights), 7);
  EXPECT_FLOAT_EQ(group->GetTransform().WorldPosition().z, -15) << "the group holds a floor part";
  EXPECT_FLOAT_EQ(Part("Mirrored/LR/Rug")->GetTransform().WorldPosition().z, -15);
  EXPECT_FLOAT_EQ(Part("Mirrored/LR/Lamp")->GetTransform().WorldPosition().z, CAMP_Z_LIMIT + 70 + 0.5f);
  EXPECT_EQ(group->GetDefaultPartsPos(1), Vec3(5, 6, 0.5f));
  EXPECT_EQ(group->GetDefaultPartsPos(2), Vec3());

  EXPECT_EQ(Object("Partition")->GetCurrentGroup()->SetWeightPos({0, 0}, weights), 1000);
}

TEST_F(CampObjectTest, TheLastMatchingPackLendsItsPartsHiddenAndAResetTakesThemBack) {
  // A room figure of that code, with a body to hold what it borrows.
  const auto figure = [](int code) {
    const auto load = [](const std::string& name) { return Resources::Load<Prefab>("ChibiChara/Base/" + name); };
    const auto body = Instantiate<ChibiCharaBase>(load("ChibiCharaBase"));
    body->UnitSetup(Instantiate<ChibiCharaBaseParts>(load("new_base_head")), nullptr, nullptr,
                    Instantiate<ChibiCharaBaseParts>(load("new_base_body")), 0);
    body->SetChibiCharaCode(code);
    const auto chara = GameObject::Create("Figure")->AddComponent<CampChibiChara>();
    chara->SetChibiCharaBaseData(body);
    return chara;
  };
  // The parts that have left the object's lender, in the lender's order.
  const auto away = [this](const std::string& lender, std::vector<std::string> parts) {
    std::erase_if(parts, [&](const std::string& part) { return m_root->Find(lender + "/Lent/" + part) != nullptr; });
    return parts;
  };
  const auto scale = [this](const std::string& path) { return m_root->Find(path)->GetTransform().LocalScale(); };

  const auto lender = Object("Lender");
  lender->CheckAttach("all", "", false);
  lender->CheckAttach("all", "", false);
  EXPECT_EQ(scale("Lender/Lent/Towel"), Vec3(0)) << "hidden until lent";
  EXPECT_EQ(scale("Lender/Lent/Cup"), Vec3(1)) << "only the last matching pack's";
  const auto first = figure(101);
  lender->StartChibiCharaAction(first, "", 0);
  EXPECT_EQ(away("Lender", {"Cup", "Towel"}), (std::vector<std::string>{"Towel"}))
      << "a figure's key matches every pack for all";
  lender->EndChibiCharaAction(first);
  EXPECT_EQ(away("Lender", {"Cup", "Towel"}), (std::vector<std::string>{})) << "given back";
  EXPECT_EQ(scale("Lender/Lent/Towel"), Vec3(0));

  const auto animLender = Object("AnimLender");
  const std::vector<std::string> parts{"Racket", "Bottle", "Ball"};
  const auto lent = [&](int code, const std::string& clip) {
    animLender->ResetState();
    EXPECT_EQ(away("AnimLender", parts), (std::vector<std::string>{})) << "a reset takes every part back";
    animLender->StartChibiCharaAction(figure(code), clip, 0);
    return away("AnimLender", parts);
  };
  EXPECT_EQ(lent(202, "SWING_01"), (std::vector<std::string>{"Racket"}));
  EXPECT_EQ(lent(101, "MOTION_SWING_01"), (std::vector<std::string>{"Ball"}));
  EXPECT_EQ(lent(101, "IDLE_01"), (std::vector<std::string>{"Bottle"})) << "a pack without a target matches any clip";
  EXPECT_EQ(lent(101, ""), (std::vector<std::string>{}));
  const auto holder = figure(202);
  animLender->ResetState();
  animLender->StartChibiCharaAction(holder, "", 0);
  const Ref<GameObject> hand = holder->GetAttachParent("attach_r");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->Find("Racket")) << "held in the right hand";
}

TEST_F(CampObjectTest, AGrowthKeepsItsLevelInTheRecordThatTheObjectHasNow) {
  const Ref<GameObject> room = GameObject::Create("Room");
  room->AddComponent<GrowthRoom>();
  const Ref<GameObject> node = GameObject::Create("Machine", room);
  const auto object = node->AddComponent<CampObject>();
  const auto growth = node->AddComponent<CampObjectGrowth>();
  const auto shop = RecordOf({});
  object->SetObjectData(shop);
  object->SetGrowthData(nullptr, {}, nullptr);
  // A piece bought where it stands takes the player's record in place of the shop's.
  const auto owned = MakeShared<CampObjectData>(*shop);
  object->SetObjectData(owned);

  growth->SetNextObject(node, false);
  EXPECT_EQ(owned->roomObjectLevel, 2);
  EXPECT_EQ(shop->roomObjectLevel, 1) << "the shop's record is no more the object's";
  growth->RestoreLevel();
  EXPECT_EQ(owned->roomObjectLevel, 1) << "a refused finish puts the level back where it went";
  growth->ReapplyFinish();
  EXPECT_EQ(owned->roomObjectLevel, 2);
  room->DestroyImmediate();
}

}  // namespace
}  // namespace tunora
