/*
 * Opens the edition pop-up with a given number of editions and checks which of its two frames is
 * filled; it also scrolls a list to given rows and measures where they land. Both fixtures work on
 * one prefab instance: the base builds it together with the masters, and the derived one adds
 * twelve rows to its episode list. Open starts Choose as a task on the pop-up and steps frames,
 * after which a test taps or cancels, steps again and reads Choice.
 */
#include <gmock/gmock.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/format/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_lists.h"
#include "screens/story/menu/scroll_set_postion.h"
#include "screens/story/menu/select_edition_popup.h"
#include "screens/story/menu/story_edition_node.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"
#include "tests/support/fake_masters.h"
#include "tests/support/input_test.h"

// The edition pop-up and the positioning of the story lists.

namespace tunora {
namespace {

using testing::ElementsAre;

class StoryMenuPartsTest : public engine::InputTest {
 protected:
  StoryMenuPartsTest() {
    // Only edition_3 wants rank 20, so at the rank 10 that Open passes it is locked and the other
    // three are open.
    for (int n = 1; n <= 4; ++n) {
      masters.Add(StoryEditionMasterVO{.code = fmt::format("edition_{}", n),
                                       .title = fmt::format("Season {}", n),
                                       .require_user_rank = n == 3 ? 20 : 1,
                                       .order_index = n});
    }
    parts = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Test/StoryMenuParts"), m_canvas);
    popup = parts->Find("EditionPopUp")->GetComponent<SelectEditionPopUp>();
    StepFrames();
  }

  /// Opens the pop-up on the first `count` editions, at rank 10, with edition_2 new and only edition_1 iconed.
  void Open(int count) {
    std::vector<Shared<StoryEditionMasterDTO>> editions;
    for (int n = 1; n <= count; ++n)
      editions.push_back(masters.FindMaster<StoryEditionMasterDTO>(fmt::format("edition_{}", n)));
    const std::map<std::string, Shared<engine::Sprite>> icons{
        {"edition_1", engine::Resources::Load<engine::Sprite>("icons/story")}};
    top = MakeShared<StoryTopDTO>(MakeShared<StoryTopVO>(StoryTopVO{.is_new_main_story = {"edition_2"}}), masters);
    popup->SetActive(true);
    choosing = popup->StartTask(popup->Choose(10, editions, icons, top));
    // The buttons are looked at only after this wait, which grows by one frame for each edition: 3
    // give 93 frames, 4 give 94.
    StepFrames(count + 90);
  }

  /// Each name at any depth below the one before.
  Ref<GameObject> Node(const std::string& path) const {
    // The search starts at the pop-up and narrows with each name, so "Base2/List/Content" finds
    // the Content of that list and not the one under Base1.
    Ref<GameObject> node = &popup->Owner();
    for (const auto& name : Split(path, '/')) node = node->FindDeep(name);
    return node;
  }
  // Adds one entry for each direct child, so an empty result means that the frame has no children
  // left at all.
  std::vector<Ref<StoryEditionNode>> NodesUnder(const std::string& path) const {
    std::vector<Ref<StoryEditionNode>> nodes;
    for (const auto& child : Node(path)->Children()) nodes.push_back(child->GetComponent<StoryEditionNode>());
    return nodes;
  }
  // Asks the whole hierarchy, so a node inside a hidden frame counts as hidden; the overload below
  // reads only the child's own flag.
  bool IsShown(const std::string& path) const { return Node(path)->IsActiveInHierarchy(); }
  static bool IsShown(const Ref<StoryEditionNode>& node, const std::string& path) {
    return node->Owner().Find(path)->IsActiveSelf();
  }
  FakeMasters masters;
  Ref<GameObject> parts;
  Ref<SelectEditionPopUp> popup;
  Shared<StoryTopDTO> top;
  TaskHandle choosing;
};

TEST_F(StoryMenuPartsTest, ThreeEditionsStandInTheFixedFrameEachAsItIs) {
  Open(3);
  EXPECT_TRUE(IsShown("Base1"));
  EXPECT_FALSE(IsShown("Base2"));
  const auto nodes = NodesUnder("Base1/Content");
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_TRUE(NodesUnder("Base2/List/Content").empty());
  EXPECT_THAT((std::vector<std::string>{nodes[0]->EditionCode(), nodes[1]->EditionCode(), nodes[2]->EditionCode()}),
              ElementsAre("edition_1", "edition_2", "edition_3"));
  EXPECT_TRUE(IsShown(nodes[0], "Icon"));
  EXPECT_FALSE(IsShown(nodes[1], "Icon")) << "an edition without an icon shows its button without one";
  EXPECT_TRUE(IsShown(nodes[1], "New"));
  EXPECT_FALSE(IsShown(nodes[0], "New"));
  EXPECT_TRUE(IsShown(nodes[2], "Lock")) << "edition_3 wants rank 20";

  EXPECT_FALSE(nodes[2]->Owner().GetComponent<Button>()->Interactable()) << "a locked edition cannot be chosen";
  EXPECT_TRUE(nodes[1]->Owner().GetComponent<Button>()->Interactable());
  // The task waits as long as nothing is chosen. The tap ends it, but only the frames stepped
  // afterwards let that show.
  EXPECT_TRUE(choosing.IsRunning());
  const engine::Vec3 centre = nodes[1]->Owner().GetTransform().WorldPosition();
  Tap({centre.x, centre.y});
  StepFrames();
  EXPECT_FALSE(choosing.IsRunning());
  EXPECT_EQ(popup->Choice(), "edition_2");
}

TEST_F(StoryMenuPartsTest, FourEditionsGoIntoTheListAtItsTop) {
  // Three editions still stand in Base1 and four go to Base2, so the switch lies between these
  // counts. A normalized position of 1 is the top of the list.
  Open(4);
  EXPECT_FALSE(IsShown("Base1"));
  EXPECT_TRUE(IsShown("Base2"));
  EXPECT_TRUE(NodesUnder("Base1/Content").empty());
  EXPECT_EQ(NodesUnder("Base2/List/Content").size(), 4u);
  EXPECT_FLOAT_EQ(Node("Base2/List")->GetComponent<ScrollView>()->VerticalNormalizedPosition(), 1);
}

TEST_F(StoryMenuPartsTest, OpeningAgainReplacesTheButtonsAndClosingAnswersEmpty) {
  Open(4);
  // No answer is given between the two openings, so the second Choose meets the four buttons of
  // the first and must clear Base2 as well as fill Base1.
  Open(2);
  EXPECT_EQ(NodesUnder("Base1/Content").size(), 2u);
  EXPECT_TRUE(NodesUnder("Base2/List/Content").empty()) << "the list of the first opening is gone";
  popup->OnCancelButton();  // the close button
  StepFrames();
  EXPECT_FALSE(choosing.IsRunning());
  EXPECT_EQ(popup->Choice(), "");
}

class ScrollSetPostionTest : public StoryMenuPartsTest {
 protected:
  ScrollSetPostionTest() {
    list = parts->Find("Episodes")->GetComponent<ScrollSetPostion>();
    scroll = parts->Find("Episodes")->GetComponent<ScrollView>();
    for (int n = 0; n < 12; ++n) {
      const Ref<GameObject> row = parts->Find("Row")->Clone(&scroll->Content()->Owner());
      row->SetActive(true);
      rows.push_back(&row->GetTransform());
    }
    // The layout places the rows, so it is rebuilt once all twelve are in; PlaceOf would otherwise
    // measure rows that are not in place yet.
    engine::Layout::Rebuild(*parts);
    StepFrames();
  }

  /// The row's top and bottom, measured down from the top of the list's window.
  std::pair<float, float> PlaceOf(const Ref<Transform>& row) const {
    // Both edges are taken in world space, which includes the scroll offset, and y grows upwards.
    // With the window's top at 500, a row whose top is at 380 and whose height is 90 gives {120,
    // 210}.
    const float windowTop = scroll->Viewport().TransformPoint({0, scroll->Viewport().GetRect().Max().y, 0}).y;
    const float rowTop = row->TransformPoint({0, row->GetRect().Max().y, 0}).y;
    return {windowTop - rowTop, windowTop - rowTop + row->Size().y};
  }

  Ref<ScrollSetPostion> list;
  Ref<ScrollView> scroll;
  std::vector<Ref<Transform>> rows;
};

TEST_F(ScrollSetPostionTest, NoRowOrAnEarlyRowKeepsTheListAtItsTop) {
  // Starting away from the top shows that a null row moves the list there instead of leaving it
  // where it is.
  scroll->SetVerticalNormalizedPosition(0.3f);
  list->SetPos(nullptr);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  list->SetPos(rows[0]);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollSetPostionTest, ALaterRowIsBroughtIntoTheWindow) {
  // Positions fall from 1 at the top to 0 at the bottom. Starting at 1 means that even row 5 has
  // to move the list.
  float previous = 1;
  for (const int n : {5, 8, 11}) {
    list->SetPos(rows[n]);
    StepFrames();
    const float position = scroll->VerticalNormalizedPosition();
    EXPECT_LT(position, previous) << "row " << n << " lies further down";
    previous = position;
    const auto [top, bottom] = PlaceOf(rows[n]);
    // One unit of tolerance lets the row's top lie just above the window's edge. Only the top is
    // checked, so a row that is cut off at the bottom would still pass.
    EXPECT_GE(top, -1) << "row " << n;
    EXPECT_LT(top, scroll->Viewport().Size().y) << "row " << n << " is still below the window";
  }
}

}  // namespace
}  // namespace tunora
