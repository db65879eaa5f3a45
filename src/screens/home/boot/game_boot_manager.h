#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "scenes/control/scene_base.h"

namespace engine {
class Image;
}

namespace tunora {

/// Shows the two logos, each out of white and back into it. A touch cuts the current one short.
class GameBootManager : public SceneBase, public IPointerDownHandler {
  COMPONENT(GameBootManager, SceneBase);

 public:
  enum class State { Boot, Caution, Logo1, Logo2 };

  void OnPointerDown(const PointerEvent& event) override;
  std::string GetVoiceCode(std::string_view suffix);
  void ChangeNextScene() { ChangeScene(SceneName::Title, false); }

 private:
  Task Prepare() override;
  void OnStart() override;

  Task StartLogo();
  Task ChangeState(State nextState, float fadeOutTime, float fadeInTime, float waitTime, std::string voiceSuffix);
  void SetNextState(State nextState);
  Task FadeCover(float alpha, float seconds);
  Task WaitLogo(float waitTime);

  std::vector<Ref<GameObject>> logos;
  Ref<GameObject> cautions;
  Ref<Image> fade;
  float m_elapsedTime = 0;
  float m_waitTime = 1;
  Tween m_tweener;
  float m_fadeOutTime = 1;
};

}  // namespace tunora
