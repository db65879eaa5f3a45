#pragma once

#include "engine/assets/prefab.h"
#include "scenes/view/base_view.h"

namespace tunora {

/// The countdown before a play goes on. It ends with its animator's state.
class MusicalRestart : public Component {
  COMPONENT(MusicalRestart, Component);

 public:
  void SetEndCallback(Action<> callback) { m_endCallback = std::move(callback); }
  void End();

 protected:
  void OnUpdate() override;

 private:
  Action<> m_endCallback;
};

/// Shows the intro's scenes one after the other and then starts the play. It also shows the countdown.
class MusicalIntro : public BaseView {
  COMPONENT(MusicalIntro, BaseView);

 public:
  NESTED_NAMED_ENUM(IntroType, NORMAL, SERIES_FIRST, SERIES_SECOND, SERIES_THIRD, STAVIO_1st, STAVIO_2nd, STAVIO_3rd);

  struct IntroPrefab {
    IntroType type = IntroType::NORMAL;
    std::vector<Shared<Prefab>> prefabs;
    RECORD_FIELDS(type, prefabs)
  };

  void SetIntroType(IntroType type);
  /// The scene to show; those before it are skipped.
  void SetEffectIndex(int index) { m_effectIndex = index; }
  void PlayNext();
  /// A countdown that is running ends first. The callback must be bound.
  void Restart(Action<> callback);

 protected:
  void OnCreate() override;

 private:
  void Play();

  std::vector<IntroPrefab> m_introPrefabs;
  Shared<Prefab> m_restartPrefab;

  std::vector<Shared<Prefab>> m_scenes;
  int m_effectIndex = 0;
  Ref<GameObject> m_effectGO;
  Ref<MusicalRestart> m_restart;
};

/// Receives the events of an intro scene's clip.
class MusicalIntroEvents : public Component {
  COMPONENT(MusicalIntroEvents, Component);

 public:
  void HideCanvas();
  void ShowBg();
  void OnEndIntro();
};

}  // namespace tunora
