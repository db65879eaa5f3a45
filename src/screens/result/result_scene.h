#pragma once

#include "engine/graphics/sprite.h"
#include "records/play/result_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

/// Where a play ends: shows the result pages in order, then leaves for the scene that the play came from.
class ResultScene : public UISceneBase {
  COMPONENT(ResultScene, UISceneBase);

 public:
  enum class PageStatus { Page1, Page2, Page3, Page4, PageEncounter, PageEnd };

  bool IsTutorial();

 protected:
  void OnStart() override;
  Task Prepare() override;
  Task PlayTutorialSequence() override;

 private:
  Task RefreshSeries();
  PackPaths CreateAssetBundleNames();
  void LoadBackground();
  Task ShowPage(PageStatus page);
  void OnFinishedPage3();
  bool IsPlayPage4() const;
  bool ExistsNewContact();
  bool ExistsEncounterResult() const;
  SceneName ChooseNextScene();
  void GoToNextScene();
  Task ChangeSceneAfterFade(SceneName next);

  Shared<ResultDTO> m_resultData;
  /// Only a co-op event has one.
  Shared<Sprite> m_bgImage;
  PageStatus m_pageStatus = PageStatus::Page1;
};

}  // namespace tunora
