/*
 * Drives two edition buttons from a prefab through SetUp and simulated taps, then checks which
 * children are shown, what they say and which codes come back. The constructor adds the masters
 * before a test looks an edition up, and steps frames once the prefab is instantiated. SetUp comes
 * first in each test; Listen then hooks a node, so that a tap appends its code to the shared
 * chosen list.
 */
#include "screens/story/menu/story_edition_node.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "records/story/story_chapter_master_dto.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/fake_masters.h"
#include "tests/support/input_test.h"

namespace tunora {
namespace {

class StoryEditionNodeTest : public engine::InputTest {
 protected:
  StoryEditionNodeTest() {
    masters.Add(StoryEditionMasterVO{.code = "edition_1", .title = "First Days", .require_user_rank = 1});
    masters.Add(StoryEditionMasterVO{.code = "edition_2", .title = "Summer Tour", .require_user_rank = 20});
    const Ref<GameObject> nodes =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Test/StoryEditionNodes"), m_canvas);
    first = nodes->Find("First")->GetComponent<StoryEditionNode>();
    second = nodes->Find("Second")->GetComponent<StoryEditionNode>();
    StepFrames();
  }

  Shared<StoryEditionMasterDTO> Edition(const std::string& code) {
    return masters.FindMaster<StoryEditionMasterDTO>(code);
  }
  // Taps the world x and y of the node's transform, so it hits only if that point lies on the
  // button.
  static void TapOn(const Ref<StoryEditionNode>& node) {
    const engine::Vec3 centre = node->Owner().GetTransform().WorldPosition();
    Tap({centre.x, centre.y});
  }
  static std::string TextOf(const Ref<StoryEditionNode>& node, const std::string& path) {
    return node->Owner().Find(path)->GetComponent<Text>()->GetText();
  }
  static bool IsShown(const Ref<StoryEditionNode>& node, const std::string& path) {
    return node->Owner().Find(path)->IsActiveSelf();
  }

  FakeMasters masters;
  Ref<StoryEditionNode> first;
  Ref<StoryEditionNode> second;
  /// The codes of the nodes tapped, in order.
  void Listen(const Ref<StoryEditionNode>& node) {
    // The code is read when the tap arrives, not when Listen is called, so it belongs to the
    // latest SetUp.
    node->Tapped().Add([this, node] { chosen.push_back(node->EditionCode()); });
  }

  std::vector<std::string> chosen;
};

TEST_F(StoryEditionNodeTest, AnOpenEditionShowsItsNewMarkAndAnswersATapWithItsCode) {
  first->SetUp(Edition("edition_1"), engine::Resources::Load<engine::Sprite>("icons/story"), true, false);
  second->SetUp(Edition("edition_2"), engine::Resources::Load<engine::Sprite>("icons/story"), false, false);
  EXPECT_TRUE(IsShown(first, "New"));
  EXPECT_FALSE(IsShown(second, "New"));
  EXPECT_FALSE(IsShown(first, "Lock"));
  Listen(first);
  Listen(second);
  // The taps run against the order of SetUp and Listen, so a list in registration order would
  // fail.
  TapOn(second);
  TapOn(first);
  EXPECT_EQ(chosen, (std::vector<std::string>{"edition_2", "edition_1"}));
}

TEST_F(StoryEditionNodeTest, ALockedEditionNamesItsRankHidesItsNewMarkAndIgnoresTaps) {
  // Both flags are set: the lock wins over the new mark.
  second->SetUp(Edition("edition_2"), engine::Resources::Load<engine::Sprite>("icons/story"), true, true);
  EXPECT_TRUE(IsShown(second, "Lock"));
  EXPECT_FALSE(IsShown(second, "New")) << "a locked edition is not news yet";
  EXPECT_EQ(TextOf(second, "Lock/Rank"), "Opens at player rank 20");
  Listen(second);
  TapOn(second);
  EXPECT_TRUE(chosen.empty());
}

TEST_F(StoryEditionNodeTest, AnEditionWithoutAnIconKeepsItsTitle) {
  first->SetUp(Edition("edition_1"), nullptr, false, false);
  EXPECT_FALSE(IsShown(first, "Icon"));
  EXPECT_EQ(TextOf(first, "Title"), "First Days");
  // The first SetUp left Icon inactive, so this one has to switch it on again.
  first->SetUp(Edition("edition_1"), engine::Resources::Load<engine::Sprite>("icons/story"), false, false);
  EXPECT_TRUE(IsShown(first, "Icon")) << "a node that is set up again shows its new icon";
}

}  // namespace
}  // namespace tunora
