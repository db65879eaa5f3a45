#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"

namespace engine {

class StateBehaviour;

/// Plays the named states of a controller. Activating its object starts the default state, and deactivating it forgets
/// the state and the parameters; disabling the component only holds it still.
class Animator final : public ClipPlayback {
  COMPONENT(Animator, ClipPlayback);

 public:
  const Shared<AnimatorController>& Controller() const { return m_controller; }
  /// Another controller starts in its default state, with no overrides.
  void SetController(Shared<AnimatorController> controller);
  bool HasState(std::string_view state) const;

  /// From its start, unless that state is under way already. An unknown state is logged as a warning.
  /// On an inactive object, a play holds only if the object is activated in the same frame.
  void Play(const std::string& state);
  void PlayFrom(const std::string& state, float normalizedTime);
  void PlayFromSeconds(const std::string& state, float seconds);

  // The current state, right from the call that plays it.
  const std::string& StateName() const;
  /// In seconds.
  float StateLength() const;
  /// 0 at the clip's start and 1 at its end; it counts on from there.
  float NormalizedTime() const { return NormalizedClipTime(); }

  /// Waits until the current state has played to its end or has been left:  co_await m_animator->Finished();
  Until Finished();
  /// Waits for that state to come, and then as above.
  Until Finished(std::string state);

  float Speed() const { return m_speed; }
  /// 0 holds the pose and raises no events. It does not run backwards.
  void SetSpeed(float speed) { m_speed = speed; }

  // Parameters need no declaration; one that was never set is 0.
  void SetBool(const std::string& name, bool value) { m_parameters[name] = {value ? 1.0 : 0.0}; }
  void SetInteger(const std::string& name, int value) { m_parameters[name] = {static_cast<double>(value)}; }
  void SetFloat(const std::string& name, float value) { m_parameters[name] = {value}; }
  /// A flag that the transition which it lets through clears.
  void SetTrigger(const std::string& name) { m_parameters[name] = {1, true}; }
  void ResetTrigger(const std::string& name) { m_parameters.erase(name); }
  bool GetBool(const std::string& name) const { return ValueOf(name) != 0; }
  int GetInteger(const std::string& name) const { return static_cast<int>(ValueOf(name)); }

  /// Replaces, for this animator alone, the clip of the controller's state with that index. None puts it back.
  void SetOverride(int stateIndex, Shared<AnimationClip> clip);
  Shared<AnimationClip> ClipOf(int stateIndex) const;
  int StateCount() const;

 private:
  struct Parameter {
    double value = 0;
    bool isTrigger = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate(float deltaTime) override;

  std::optional<int> FindStateToPlay(const std::string& state) const;
  void Enter(int state, double seconds = 0);
  void Leave();
  double ValueOf(const std::string& name) const;
  bool Allows(const AnimatorTransition& transition) const;
  const AnimatorTransition* FindTransition() const;
  void TakeTransition();
  void AnnounceEntry();
  void Notify(int state, void (StateBehaviour::*hook)(Animator&));

  Shared<AnimatorController> m_controller;
  std::vector<Shared<AnimationClip>> m_overrides;
  float m_speed = 1;

  std::map<std::string, Parameter> m_parameters;
  std::optional<int> m_state;
  /// Behaviours hear of a change in the animation phase, not inside Play: this is the state that they know of.
  std::optional<int> m_announcedState;
  bool m_isEntryAnnounced = false;
  bool m_isAtEnd = false;
  int m_entryCount = 0;
  std::optional<int64_t> m_frameEnteredInactive;
};

/// Code that runs with an animator state that lists its class under `behaviours`. It is a component, which the
/// animator adds to its own object on first need.
class StateBehaviour : public Component {
  COMPONENT(StateBehaviour, Component);

 public:
  virtual void OnStateEnter(Animator& /*animator*/) {}
  /// Every frame, after the state's clip has moved on.
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  /// The animator is in the next state already.
  virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace engine
