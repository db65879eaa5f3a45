#pragma once

#include "presentation/chibi/chibi_chara_manager.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/cards/training/get_item_dialog.h"
#include "screens/cards/training/training_page.h"

namespace tunora {

/// The training board of the selected card, or of the first deck's leader when none is selected. The page trains; the
/// scene builds the figure, starts a story, waits for the awakened picture, and runs the training lesson.
class Training : public UISceneBase {
  COMPONENT(Training, UISceneBase);

 public:
  static constexpr char PrefabPath[] = "out_game/training/";
  static constexpr char TrainingPagePrefabName[] = "out_game/training/ui_training_page.prefab";
  static constexpr char ChibiAnimatorName[] = "Training";

  /// Held while the lesson runs, until it has ended.
  void JumpScene(SceneName sceneName) override;

 private:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  Task PlayTutorialSequence() override;

  Task ChangeTrainingPage();
  PackPaths CreateAssetBundleNames();
  PackPaths CollectAssetBundleNamesForChibiChara(const Shared<CardDTO>& card);
  PackPaths CreateChibiCharaContainer(const std::vector<ChibiCharaManager::ChibiCharaContentPack>& packs);

  Answer<ChibiCharaManager::Figures> RequestFigure(int chibiCode);
  void OnStory(GetStoryDialogEvent::GetStoryDialogParam param);
  void OnUpdateCard(TrainingPageEvent::UpdateCardParam param);
  Task PreloadAwakened(Shared<CardDTO> card);
  Task WaitAwakened();
  void OnPageReady();
  void OnBack();
  Task TutorialWaiter(Action<> callback);

  Ref<GameObject> FindMapNodeButton();
  Ref<GameObject> FindTrainingButton();
  Ref<GameObject> FindHeaderMenuButton();
  Ref<GameObject> FindMenuDialogMySpaceButton();

  Ref<ChibiCharaManager> m_chibiCharaManager;
  ChibiCharaManager::DataContainer m_chibiCharaContainer;
  Ref<TrainingPage> m_trainingPage;
  /// The awakened card's pack, loaded once its node is released; the awakening waits for it.
  TaskHandle m_awakenedPreload;
};

}  // namespace tunora
