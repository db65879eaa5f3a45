#pragma once

#include "engine/assets/prefab.h"
#include "engine/core/signal.h"
#include "foundation/async/answer.h"

namespace tunora {

/// Shows the scenes that close a play: the full combo's, and the finish. It also announces a series' special match.
class NicePlay : public Component {
  COMPONENT(NicePlay, Component);

 public:
  /// Announces the special match: the answer comes at the announcement's end (0), or at a tap on it (1).
  Answer<size_t> RequestSPMatch();
  /// Moves the play on from the scene that has ended.
  void OnSceneEnded();

 protected:
  void OnStart() override;

 private:
  void Play();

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
  /// Raised at the end of the special match's announcement.
  Signal<>& OnEnd() { return m_onEnd; }
  void OnEndNicePlay();
  void OnEndCallback();

 private:
  Signal<> m_onEnd;
};

}  // namespace tunora
