#pragma once

#include "engine/core/component.h"
#include "foundation/async/answer.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace tunora {

// These pass the events of clips on to code. Bind their callbacks.

/// Drives the animator on its object. The callback runs at every PlayEnd, until another replaces it.
class AnimatorAction : public Component {
  COMPONENT(AnimatorAction, Component);

 public:
  Ref<Animator> GetAnimator() const;
  /// Always from the start.
  void onPlay(const std::string& stateName, Action<> callback = {});
  /// The same, for a task to await: the answer comes at the next PlayEnd, and fails when another play comes first.
  Answer<> RequestPlay(const std::string& stateName);
  /// Sets the animator's value, and answers as RequestPlay does.
  Answer<> RequestPlayStateInt(const std::string& parameterName, int value);
  void SetStateInt(const std::string& parameterName, int value);
  void PlayEnd();

 private:
  void onPlayStateInt(const std::string& parameterName, int value, Action<> callback);

  Action<> m_PlayEndCallBack;
};

/// Shows its object and plays a clip player's default clip, which raises OnEvent.
class AnimationCallback : public Component {
  COMPONENT(AnimationCallback, Component);

 public:
  void Play(Action<> callback = {});
  /// Jumps to the end and runs the callback, which stays.
  void Skip();
  /// Runs the callback once.
  void OnEvent();
  /// Rewinds and hides.
  void Reset();
  bool IsPlaying() const;

 private:
  Ref<ClipPlayer> m_Animation;
  Action<> m_Callback;
};

/// For a clip with the events OnCallback and OnFinish.
class AnimationEventCallBack : public Component {
  COMPONENT(AnimationEventCallBack, Component);

 public:
  void SetCallBack(Action<> action) { m_OnCallback = std::move(action); }
  void SetFinishCallBack(Action<> action) { m_OnFinish = std::move(action); }
  void OnCallback();
  void OnFinish();

 private:
  Action<> m_OnCallback;
  Action<> m_OnFinish;
};

/// Sets the speed of the default clip of the clip player on its object.
class CharaAnimationSetting : public Component {
  COMPONENT(CharaAnimationSetting, Component);

 private:
  void OnStart() override;

  float m_AnimationSpeed = 0.5f;
};

}  // namespace tunora
