#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace engine {
class TextAsset;
}

namespace tunora {

class LoginBonusListDTO;
class StoryProxy;

/// The short scripted scene that a story bonus tells before the login bonus scene shows the day's other bonuses.
class LoginBonusStory : public UISceneBase {
  COMPONENT(LoginBonusStory, UISceneBase);

 public:
  static constexpr char ScriptAssetsBinder[] = "ScriptAssetsBinder";
  static constexpr char UnpackAssetsBinder[] = "UnpackAssetsBinder";

  /// Makes the template's object under the parent, named after the component's type.
  template <class T>
  static Ref<T> CreatePrefabGameObject(const Shared<Prefab>& prefab, const Ref<GameObject>& parent);

 protected:
  Task Prepare() override;
  void OnStart() override;
  void UpdateBgm() override {}

 private:
  AsyncWaitObject<Shared<IAssetsBindable>> PreloadIntoNewBinder(const PackPaths& paths);
  Task PreloadScenarioText();
  Task PreloadAndUnpackAssets();
  void CreateVazararovSystem();
  /// After the story, or after a story whose script failed: the login bonus scene shows the day's other bonuses.
  void LeaveForLoginBonus();

  Shared<LoginBonusListDTO> m_loginBonusList;
  Ref<StoryProxy> m_storyProxy;
  Shared<TextAsset> m_scriptTextAsset;
  Shared<TextAsset> m_speechTextAsset;
};

}  // namespace tunora
