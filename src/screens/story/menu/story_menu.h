#pragma once

#include "engine/core/signal.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class StoryDTO;
class StoryMenuManager;
class StoryProxy;

/// The story menu: from here the player opens the main, event, special-event and character stories, and reads one.
/// It chooses the first page by where the player came from, and turns the pages' view events into scene changes and
/// music.
class StoryMenu : public UISceneBase {
  COMPONENT(StoryMenu, UISceneBase);

 public:
  static constexpr char ManagerPrefabPath[] = "out_game/story/story_menu_manager.prefab";
  /// The second visit of the tutorial has been guided; it stays so for the rest of the run.
  static inline bool IsTutorialStory2Playing = false;

  // What the tutorial points at; none when it is not there.
  Ref<GameObject> FindHeaderMenuButton();
  Ref<GameObject> FindMenuDialogCardButton();
  Ref<GameObject> FindMenuGameButton();
  Ref<GameObject> FindMenuMainButton();
  Ref<GameObject> FindMainStoryListItem();
  Ref<GameObject> FindMainStoryChapterListItem();

 private:
  void OnCreate() override;
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  Task SceneInSequence();
  Task PlayTutorialSequence() override;
  Task PlayTutorialSequence1();
  Task PlayTutorialSequence2();
  Task PlayTutorialSequence3();
  /// Shows the overlay and waits until the page has slid in.
  Task BeginTutorialSequence();
  Task WaitForSlideIn();
  Task PointAt(Ref<GameObject> target, Vec2 offset = {0, 0});
  /// The base's scene-in, which fades in.
  void BaseSceneIn() { Super::SceneIn(); }

  void GoToVazararov(const Shared<StoryDTO>& story);
  void GoToStoryAnotherCharacter();
  void OnBack();
  void SetEventBGM(const std::string& bgmName);
  void SetStoryBGM();

  StoryProxy* m_Proxy = nullptr;
  Ref<StoryMenuManager> m_Manager;
  /// The lists' slide in has ended.
  Signal<> m_SlidIn;
  bool m_FromBanner = false;
  std::string m_BirthdayChapterCode;
};

}  // namespace tunora
