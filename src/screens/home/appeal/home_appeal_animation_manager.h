#pragma once

#include "engine/animation/animator.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace tunora {

class AppealAnimationDTO;

/// On the state of an appeal animation: tells the player when it has ended. The animator must be on a child of the
/// animation's object.
class AppealAnimationEndBehaviour : public StateBehaviour {
  COMPONENT(AppealAnimationEndBehaviour, StateBehaviour);

 public:
  void OnStateUpdate(Animator& animator) override;

 private:
  bool m_doneFinishFunc = false;
};

/// Plays promotional animations one after the other, with black fades between them. After one that presents a song it
/// waits in the dark for OnNextAnimation.
class HomeAppealAnimationManager : public UIBasePage {
  COMPONENT(HomeAppealAnimationManager, UIBasePage);

 public:
  /// With the record of the animation that starts.
  static constexpr ViewEvent<Shared<AppealAnimationDTO>> WatchedRecommendMovie{"WatchedRecommendMovie"};
  /// After each animation, with its index when it presents a song, and else NO_SONG.
  static constexpr ViewEvent<int> MesMusicInfo{"MesMusicInfo"};
  static constexpr int NO_SONG = -1;

  /// The objects are children of this one, one for each record. With none, it finishes at once. Bind the callback.
  void SetUp(std::vector<Ref<GameObject>> animations, std::vector<Shared<AppealAnimationDTO>> records, Action<> finish);
  void StartAnimation();
  void StopAnimation() { SetInputEnabled(false); }
  /// Jumps to the animation's end.
  void OnTap();
  void OnAllSkip();
  virtual void OnAnimationFinish();
  void OnNextAnimation();

  // To and from black. Each replaces the one before, and its callback.
  void FadeOut(Action<> onFinish = {}) { FadeCover(0, 1, std::move(onFinish)); }
  void FadeIn(Action<> onFinish = {}) { FadeCover(1, 0, std::move(onFinish)); }
  Ref<Camera> GetAppealCamera() const { return m_AppealCamera; }

 private:
  void FadeCover(float from, float to, Action<> onFinish);
  void SetInputEnabled(bool isEnabled);
  Task Play();
  Task ReleaseVoices();
  PackPaths VoicePacksOf(const AppealAnimationDTO& record);
  void OnDark();
  void CheckNextAnimation();
  Task GotoPreScene();

  Ref<GameObject> m_Button;
  Ref<Image> m_Image;
  Ref<GameObject> m_SkipButton;
  Ref<Camera> m_AppealCamera;
  Ref<GameObject> m_Canvas;

  std::vector<Ref<GameObject>> m_AnimList;
  std::vector<Shared<AppealAnimationDTO>> m_DtoList;
  /// None unless an animation is playing.
  Ref<Animator> m_currentAnim;
  Action<> m_finish;
  int m_index = 0;
  Shared<IAssetsHoldable> m_HoldableVoices;
};

}  // namespace tunora
