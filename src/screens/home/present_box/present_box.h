/*
 * Declares the present box screen, which keeps the page made in Prepare for SceneIn to use.
 */
#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class PresentBoxManager;

class PresentBox : public UISceneBase {
  COMPONENT(PresentBox, UISceneBase);

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnBack();

  Ref<PresentBoxManager> m_page;
};

}  // namespace tunora
