#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class ItemBoxManager;

/// The player's items, to look at: nothing is used from here.
class ItemBox : public UISceneBase {
  COMPONENT(ItemBox, UISceneBase);

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnBack();

  Ref<ItemBoxManager> m_page;
};

}  // namespace tunora
