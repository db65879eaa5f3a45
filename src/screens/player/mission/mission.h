#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class MissionPage;
class PanelMemberMasterDTO;

/// The mission screen: the scene loads the missions and the page, and makes the page's jumps to other scenes.
class Mission : public UISceneBase {
  COMPONENT(Mission, UISceneBase);

 public:
  static constexpr char PrefabPath[] = "out_game/mission/";
  static constexpr ViewEvent<> JUMP_PRESENT_BOX{"JumpPresentBox"};
  static constexpr ViewEvent<> GOTO_CHALLENGE_MUSIC{"gotoChallengeMusic"};

 private:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;
  void OnBack();
  void JumpSceneByPanelMission(Shared<PanelMemberMasterDTO> cell);
  void GoToPresent() { FadeOutAndCallScene(SceneName::PresentBox, false); }

  Ref<MissionPage> m_page;
};

}  // namespace tunora
