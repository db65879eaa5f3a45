#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class SituationCardListManager;

/// The collection of situation cards. The owned ones are asked for on every entry.
class SituationCardList : public UISceneBase {
  COMPONENT(SituationCardList, UISceneBase);

 public:
  static constexpr char PrefabPath[] = "out_game/card/situation_card_list_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnBack();

  Ref<SituationCardListManager> m_SituationCardListManager;
  bool m_isLeaving = false;
};

}  // namespace tunora
