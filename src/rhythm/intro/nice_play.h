#pragma once

#include "engine/assets/prefab.h"
#include "foundation/async/answer.h"

namespace tunora {

/// Shows the scenes that close a play: the full combo's, and the finish. It also announces a series' special match.
class NicePlay : public Component {
  COMPONENT(NicePlay, Component);

 public:
  /// Announces the special match: the answer comes at the announcement's end, or at a tap on it.
  Answer<> RequestSPMatch();
  /// Moves the play on from the scene that has ended.
  void OnSceneEnded();

 protected:
  void OnStart() override;

 private:
  void Play();
  /// The callbacks must be bound.
  void ShowSPMatch(Action<> endCallback, Action<> tapCallback);

  Shared<Prefab> m_fullComboPrefab;
  Shared<Prefab> m_finishPrefab;
  Shared<Prefab> m_spMatchPrefab;
  Shared<Prefab> m_stavioShowPrefab;

  bool m_hasShownScene = false;
  bool m_isFinish = false;
};

/// Receives the events of those scenes' clips.
class NicePlayEvents : public Component {
  COMPONENT(NicePlayEvents, Component);

 public:
  void SetEndCallback(Action<> callback) { m_endCallback = std::move(callback); }
  void OnEndNicePlay();
  void OnEndCallback();

 private:
  Action<> m_endCallback;
};

}  // namespace tunora
