/*
 * Walks a figure along the checkpoints of an event room prefab and checks its position, direction
 * and moving state on the way. StartRoom puts the figure on its starting checkpoint, which depends
 * on the screen's aspect, and OnStartMove sets it walking. The tests then step engine time until
 * the path index reaches the checkpoint they want to look at.
 */
#include "screens/events/event_room/event_room.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/platform/screen.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using Direction = BaseEventRoom::Direction;

class EventRoomWalkTest : public EngineTest {
 protected:
  // The room gets its figure before any test calls StartRoom, which has to place it.
  EventRoomWalkTest() {
    const Ref<GameObject> figure = GameObject::Create("Figure");
    m_room->SetChibiCharaBase(figure->AddComponent<ChibiCharaBase>());
  }
  // The screen size is shared by all tests of the process, so it goes back to the reference size
  // here, even after a failed test.
  ~EventRoomWalkTest() override { Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT); }

  Vec3 FigureAt() const { return m_room->ChibiChara()->GetTransform().LocalPosition(); }
  Vec3 Checkpoint(int index) const { return m_room->Checkpoints().at(index).m_Pos; }
  // A checkpoint not reached within the limit fails the ASSERT, which leaves only this helper and
  // not the calling test.
  void WalkTo(int index) {
    ASSERT_TRUE(StepUntil([&] { return m_room->PathIndex() >= index; }, 5)) << "checkpoint " << index;
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/EventRoomWalk"));
  Ref<BaseEventRoom> m_room = m_root->GetComponent<BaseEventRoom>();
};

TEST_F(EventRoomWalkTest, TheFigureTurnsOnlyWhereTheWayChangesAndStandsStillAtTheLastCheckpoint) {
  m_room->StartRoom();
  EXPECT_EQ(FigureAt(), Checkpoint(0));
  EXPECT_FALSE(m_room->IsMoving());

  m_room->OnStartMove();
  EXPECT_TRUE(m_room->IsMoving());
  EXPECT_EQ(m_room->CurrentDirection(), Direction::FORWARD_LEFT) << "down and to the left";
  WalkTo(1);
  EXPECT_EQ(m_room->CurrentDirection(), Direction::FORWARD_LEFT) << "a level leg keeps the way it faced";
  WalkTo(2);
  EXPECT_EQ(m_room->CurrentDirection(), Direction::BACKWARD_RIGHT) << "up and to the right";
  WalkTo(3);
  EXPECT_FALSE(m_room->IsMoving());
  EXPECT_EQ(m_room->CurrentDirection(), Direction::NONE);
  EXPECT_EQ(FigureAt(), Checkpoint(3));
  StepSeconds(1);
  EXPECT_EQ(FigureAt(), Checkpoint(3)) << "the walk does not start again by itself";
}

TEST_F(EventRoomWalkTest, AScreenOfTheTablesAspectStartsWhereTheTableSays) {
  for (const auto& [width, height, start] : {std::tuple{1280, 720, 0}, std::tuple{960, 720, 1}}) {
    // The size has to be set before StartRoom, which picks the start from it. 1280x720 is about
    // 1.78 and starts at checkpoint 0, 960x720 is about 1.33 and starts at 1.
    Screen::SetSize(width, height);
    m_room->StartRoom();
    EXPECT_EQ(m_room->StartPathIndex(), start) << width << "x" << height;
    EXPECT_EQ(FigureAt(), Checkpoint(start)) << width << "x" << height;
  }
}

}  // namespace
}  // namespace tunora
