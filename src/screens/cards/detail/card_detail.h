#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CardDetailManager;
class CardStoryDTO;
class StoryMasterDTO;

/// The card proxy's selected card in full, with its level-up, its training and its stories.
class CardDetail : public UISceneBase {
  COMPONENT(CardDetail, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/card/card_detail_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  Task PlayTutorialSequence() override;
  void OnBack();
  void TrainingStart();
  void CardStoryStart(const Shared<StoryMasterDTO>& story, bool isNew);

  Ref<CardDetailManager> m_Page;
  bool m_isLeaving = false;
};

}  // namespace tunora
