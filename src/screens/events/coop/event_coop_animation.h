#pragma once

#include "engine/animation/animator.h"
#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventCoopCharacterMasterDTO;

/// The balloon's animation: the page sets its flags and, on the result's tap animation, hears its events.
class EventCoopAnimation : public Component {
  COMPONENT(EventCoopAnimation, Component);

 public:
  static constexpr char IN_AIR[] = "in_air";
  static constexpr char LARGE[] = "large";
  static constexpr char BALLOON_TAP[] = "balloon_tap";

  void StartAnimation();
  void StopAnimation();
  /// Sets that flag of the animator.
  void ChangeActiveState(const std::string& key);
  void BalloonTap() { ChangeActiveState(BALLOON_TAP); }
  /// Lets the result's tap animation go on after the burst.
  void Tap();
  /// Asks the page for the burst (a touch on the balloon of the result's tap animation).
  void BrustBalloon();
  /// Raised mid-animation and at its end by the result's tap animation.
  void Callback();
  void FinishCallBack();
  /// At the end of a rise or a growth: the balloon sways again until the next one.
  void Settle();

  void SetFinishCallBack(Action<> callback) { m_finishcallback = std::move(callback); }
  void SetCallBack(Action<> callback) { m_callback = std::move(callback); }
  void SetBrustBalloonFunction(Action<> function) { m_BrustBalloonFunc = std::move(function); }

 private:
  Ref<Animator> m_animator;
  Action<> m_finishcallback, m_callback, m_BrustBalloonFunc;
};

/// On the balloon's states: a tap's flag lasts one state.
class EventCoopAnimationBehaviour : public StateBehaviour {
  COMPONENT(EventCoopAnimationBehaviour, StateBehaviour);

 public:
  void OnStateExit(Animator& animator) override;
};

/// A figure beside the balloon. It speaks through the page, which lets one figure speak at a time.
class EventCoopSimpleChara : public BaseView {
  COMPONENT(EventCoopSimpleChara, BaseView);

 public:
  void Setup(const Shared<EventCoopCharacterMasterDTO>& chara);
  void PlayCharaVoice();
  void StartCharaAnimation();
  void StopCharaAnimation();
  const Shared<EventCoopCharacterMasterDTO>& Character() const { return m_character; }
  /// Which of its voices it says next.
  int VoiceIndex() const { return m_voiceIndex; }
  /// Its voice is over: the next time it says the next one.
  void OnVoicePlayed();

 private:
  Ref<Animator> m_animator;
  /// By animation type.
  std::vector<Shared<AnimatorController>> m_animaiton;
  Ref<GameObject> m_target;
  Shared<EventCoopCharacterMasterDTO> m_character;
  int m_voiceIndex = 0;
};

/// The gain that floats up from a point panel.
class EventCoopPointUpPopup : public Component {
  COMPONENT(EventCoopPointUpPopup, Component);

 public:
  /// Hidden for no gain.
  void Setup(int64_t point);
  void PlayAnimation();

 private:
  Ref<Text> m_pointupText;
  Ref<Animator> m_animator;
};

}  // namespace tunora
