/*
 * Fills the manager's backlog by hand, opens the backlog dialog from its prefab and checks the
 * lines that it builds from the list.
 */
#include "engine/assets/prefab.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "screens/story/stage/backlog_view.h"
#include "screens/story/stage/stage_panels.h"
#include "screens/story/stage/text_controller.h"
#include "tests/screens/story/stage/stage_fixture.h"

namespace tunora {
namespace {

TEST_F(StageTest, TheBacklogListsTheLinesInOrderAndShowsAPlateOnlyForANamedSpeaker) {
  Start("label: start\nwait\ninput\n");
  // The list is filled before the dialog is made, so that the dialog finds its lines when it
  // starts. The second name holds a space, a tab and a newline: it is not empty, yet it must count
  // as no speaker.
  VazararovManager::GetBacklog() = {{"Haru", "Good morning."}, {" \t\n", "The wind turns."}, {"Milo", "Hi!"}};
  const Ref<GameObject> dialog = engine::Instantiate(
      engine::Resources::Load<engine::Prefab>("in_game/story/vazararov/ui/prefabs/character_backlog.prefab"),
      Find("Canvas2D"));
  StepFrames(2);
  std::vector<Ref<VazararovBacklogLineView>> lines;
  for (const Ref<VazararovBacklogLineView>& line : dialog->GetComponentsInChildren<VazararovBacklogLineView>())
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << "the template itself stays hidden";
  EXPECT_EQ(lines[0]->messageText->GetComponent<engine::Text>()->GetText(), "Good morning.");
  EXPECT_EQ(lines[2]->nameText->GetComponent<engine::Text>()->GetText(), "Milo");
  EXPECT_TRUE(lines[0]->nameImage->Owner().IsActiveSelf());
  EXPECT_FALSE(lines[1]->nameImage->Owner().IsActiveSelf()) << "a name of blanks only";
}

}  // namespace
}  // namespace tunora
