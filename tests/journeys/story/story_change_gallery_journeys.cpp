#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/story/menu/story_change_popup.h"
#include "tests/journeys/rig/journey.h"

/// The dialog in which an event's story page switches between groups of stories, alone in a scene of the gallery,
/// which hears what it raises; the special and valentine events' story tabs open it with their schools.
namespace tunora::journey {

class StoryChangeGallery : public UISceneBase {
  COMPONENT(StoryChangeGallery, UISceneBase);

 public:
  void Open() { GetComponentInChildren<StoryChangePopUp>(Search::IncludeInactive)->ShowAndOpen(); }
  std::vector<std::string> chosen;

 protected:
  void SceneIn() override {
    Super::SceneIn();
    AddViewEventHandler(StoryChangePopUp::EventChangeStory, [this](std::string label) { chosen.push_back(label); });
  }
};

DESCRIBE(StoryChangeGallery) {}

namespace {

const PlayOptions IN_GALLERY{.firstScene = "StoryChangeGallery"};

JOURNEY(story_change_gallery, ok_switches_the_group_and_cancel_puts_back_the_last_choice) {
  Play(IN_GALLERY, [](Player& player) {
    StoryChangeGallery& scene = *player.WaitFor("StoryChangeGallery")->GetComponent<StoryChangeGallery>();
    scene.Open();
    player.WaitFor("Change/Window/Ok");
    player.Shot("open");

    player.Tap("Choices/Haru");
    player.Tap("Change/Window/Ok");
    player.WaitUntilGone("Change/Window/Ok");
    EXPECT_EQ(scene.chosen, std::vector<std::string>{"Haru's Stories"});

    scene.Open();
    player.WaitFor("Change/Window/Ok");
    player.Settle();
    player.Tap("Choices/Milo");
    player.ShotAsItIs("another_choice");
    player.Tap("Change/Window/Cancel");
    player.WaitUntilGone("Change/Window/Cancel");
    EXPECT_EQ(scene.chosen.size(), 1u) << "cancel raises nothing";

    scene.Open();
    player.WaitFor("Change/Window/Ok");
    // The choice confirmed last is on again.
    player.WaitFor("Choices/Haru/Face/Rim/Mark");
    player.Settle();
    EXPECT_FALSE(player.Sees("Choices/Milo/Face/Rim/Mark"));
    player.Tap("Change/Window/Ok");
    player.WaitUntilGone("Change/Window/Ok");
    EXPECT_EQ(scene.chosen, (std::vector<std::string>{"Haru's Stories", "Haru's Stories"}));
  });
}

}  // namespace
}  // namespace tunora::journey
