#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/story/stage/story_script_loader.h"

namespace tunora {

class LoginBonusListDTO;
class StoryProxy;

/// The short scripted scene that a story bonus tells before the login bonus scene shows the day's other bonuses.
class LoginBonusStory : public UISceneBase {
  COMPONENT(LoginBonusStory, UISceneBase);

 public:
 protected:
  Task Prepare() override;
  void OnStart() override;
  void UpdateBgm() override {}

 private:
  Task PreloadScenarioText();
  Task PreloadAndUnpackAssets();
  void CreateVazararovSystem();
  /// After the story, or after a story whose script failed: the login bonus scene shows the day's other bonuses.
  void LeaveForLoginBonus();

  Shared<LoginBonusListDTO> m_loginBonusList;
  Ref<StoryProxy> m_storyProxy;
  /// The script pack and its assets; the script binder is unpacked whole.
  StoryScriptLoader m_loader{StoryScriptLoader::ScriptUnpack::All};
};

}  // namespace tunora
