#pragma once

#include "presentation/chibi/chibi_chara_scene_base.h"

namespace tunora {

class ProfilePage;
class ShowProfileDTO;

/// The profile of the player whose code is in Profile::DisplayCode. The player's own goes on to the editor.
class ProfileScene : public ChibiCharaSceneBase {
  COMPONENT(ProfileScene, ChibiCharaSceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/profile/profile_page.prefab";

 private:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;
  Task ShowPage();
  void OnBack();
  void OnOtherCamp();
  void Leave();

  Shared<ShowProfileDTO> m_ShowProfile;
  Ref<ProfilePage> m_Page;
};

}  // namespace tunora
