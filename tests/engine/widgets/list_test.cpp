/*
 * Drives a scroll view and its layout groups with fingers, the wheel and direct calls, then checks
 * offsets and rectangles. Rows added to the content make it taller through its fitter, and the
 * view scrolls by however much the content exceeds its own 300. Screen rectangles are measured
 * from the lower left corner, so the top of the view lies at y = 300.
 */
#include "engine/graphics/raycast.h"
#include "engine/input/raw_input.h"
#include "engine/text/text.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "tests/support/input_test.h"

namespace engine {
namespace {

/// A view 200 wide and 300 high in the screen's corner, over a column that grows with its rows.
class ListTest : public InputTest {
 protected:
  ListTest() : m_view(AddArea({0, 0}, {200, 300})->AddComponent<ScrollView>()) {
    m_content = GameObject::Create("Content", m_view->GetObject());
    // Anchors and pivot lie on the top edge, so the content grows downward and its anchored y is
    // the distance scrolled from the top.
    m_content->GetTransform().SetAnchors({0, 1}, {1, 1});
    m_content->GetTransform().SetPivot({0.5f, 1});
    m_content->AddComponent<ContentFitter>()->SetFits(false, true);
    m_view->SetContent(&m_content->GetTransform());
  }
  void AddRows(int count) {
    // Tests add rows more than once, and a second layout on the same object would compete with the
    // first.
    m_content->GetOrAddComponent<VerticalLayout>();
    for (int i = 0; i < count; ++i) AddArea({}, {200, 100}, m_content);
  }
  float Scrolled() const { return m_content->GetTransform().AnchoredPosition().y; }
  Rect RectOfChild(int index) const { return ScreenRectOf(m_content->Child(index).GetTransform()); }

  Ref<ScrollView> m_view;
  Ref<GameObject> m_content;
};

TEST_F(ListTest, ContentFollowsTheFingerThenCoastsUntilItIsTouched) {
  AddRows(50);
  DragFinger({100, 50}, {150, 250});
  // Fifty rows leave 4700 to scroll, so the coasting below meets no end. The 50 that the finger
  // moved sideways are ignored.
  EXPECT_EQ(m_content->GetTransform().AnchoredPosition(), Vec2(0, 200));
  LiftFinger();
  StepFrames(5);
  const float coasted = Scrolled();
  EXPECT_GT(coasted, 350);
  Tap({100, 100});
  StepFrames(5);
  EXPECT_EQ(Scrolled(), coasted);
}

TEST_F(ListTest, BeyondAnEndItGivesAndSpringsBackUnlessClamped) {
  AddRows(5);
  DragFinger({100, 250}, {100, 50});
  // The finger pulls 200 past the top, but the content gives way by only part of that.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
  LiftFinger();
  StepSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.1);

  m_view->SetMovement(ScrollMovement::Clamped);
  DragFinger({100, 50}, {100, 240});
  LiftFinger();
  RawInput::Wheel({100, 100}, -3);
  StepFrames(10);
  // Five rows of 100 in a view of 300 leave 200 to scroll. The drag covers 190, and neither its
  // momentum nor the wheel may go past the end.
  EXPECT_NEAR(Scrolled(), 200, 0.01);
}

TEST_F(ListTest, APositionHoldsForNewRowsInAHiddenListThatIsScaledToNothing) {
  m_view->SetActive(false);
  m_view->GetTransform().SetLocalScale(0);
  AddRows(2);
  m_view->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Scrolled(), 0) << "a short list stays at the top";
  AddRows(8);
  m_view->SetVerticalNormalizedPosition(0.25f);
  // Ten rows leave 1000 - 300 = 700 to scroll, and 1 is the top, so 0.25 lies 0.75 * 700 = 525
  // down. No frame is stepped in this test: the position has to take the new rows into account at
  // once.
  EXPECT_FLOAT_EQ(Scrolled(), 525);
}

TEST_F(ListTest, TheBarShowsTheVisibleShareAndOnlyWhenNeeded) {
  const Ref<Scrollbar> bar = AddArea({200, 0}, {20, 300})->AddComponent<Scrollbar>();
  SetField(*m_view, "m_verticalBar", bar);
  AddRows(3);
  StepFrames(2);
  // Three rows fill the view exactly, which needs no bar. With twelve the bar's size is 300 /
  // 1200.
  EXPECT_FALSE(bar->IsActiveSelf());
  AddRows(9);
  m_view->SetVerticalNormalizedPosition(0.5f);
  StepFrames();
  EXPECT_TRUE(bar->IsActiveSelf());
  EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(ListTest, AGridWrapsWhatIsActiveAndTellsItsHeight) {
  const Ref<GridLayout> grid = m_content->AddComponent<GridLayout>();
  grid->SetCellSize({50, 40});
  grid->SetSpacing({10, 5});
  grid->SetPadding({.left = 20, .top = 8, .right = 10, .bottom = 2});
  for (int i = 0; i < 5; ++i) AddArea({}, {}, m_content);
  m_content->Child(1).SetActive(false);
  StepFrames();
  // Padding leaves 170, just enough for three cells of 50 with two gaps of 10. The inactive child
  // takes no cell, so child 3 is third in the first row: x = 20 + 2 * 60 and y = 300 - 8 - 40.
  // Child 4 starts the next row, 45 lower.
  EXPECT_EQ(RectOfChild(3), (Rect{{140, 252}, {50, 40}}));
  EXPECT_EQ(RectOfChild(4), (Rect{{20, 207}, {50, 40}}));
  // 8 + 40 + 5 + 40 + 2: the padding, two rows and the gap between them.
  EXPECT_FLOAT_EQ(m_content->GetTransform().Size().y, 95);
}

TEST_F(ListTest, NestedGroupsAndWrappedTextSettleInOneFrame) {
  const Ref<VerticalLayout> column = m_content->AddComponent<VerticalLayout>();
  column->SetControlsSize(true, true);
  column->SetExpands(true, false);
  column->SetSpacing(10);
  const Ref<Text> text = GameObject::Create("Text", m_content)->AddComponent<Text>();
  text->SetText("Unbreakable Unbreakable Unbreakable");
  const Ref<GameObject> row = GameObject::Create("Row", m_content);
  const Ref<HorizontalLayout> line = row->AddComponent<HorizontalLayout>();
  line->SetChildAlignment(TextAnchor::MiddleRight);
  AddArea({}, {30, 20}, row);
  AddArea({}, {50, 40}, row);
  // One frame has to be enough, though the text's height depends on the width the column gives it,
  // and the row's place on that height.
  StepFrames();
  EXPECT_EQ(RectOfChild(0), (Rect{{0, 210}, {200, 90}}));
  // The row starts 10 below the text, at y = 200, and is as high as its tallest child, 40. Its
  // children take 80 of 200 and sit at the right, so the first begins at x = 120, and centred on y
  // = 180 it begins at 170.
  EXPECT_EQ(ScreenRectOf(row->Child(0).GetTransform()), (Rect{{120, 170}, {30, 20}}));
}

}  // namespace
}  // namespace engine
