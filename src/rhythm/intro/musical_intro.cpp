/*
 * Plays a list of scene prefabs in turn and reports the end of the intro after the last. Each
 * scene's clip events call back into the intro above it, which destroys that scene and creates the
 * next. The scene list must be chosen before the play calls the bound start callback. The
 * countdown runs apart from that list and hands control back through its own callback.
 */
#include "rhythm/intro/musical_intro.h"

#include "engine/animation/animator.h"
#include "engine/graphics/canvas.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/musical_stage.h"
#include "rhythm/stage/stage_canvas.h"

namespace tunora {

DESCRIBE(MusicalRestart) {}

void MusicalRestart::OnUpdate() {
  if (GetComponent<Animator>()->NormalizedTime() >= 1) End();
}

void MusicalRestart::End() {
  Owner().Destroy();
  // The member is emptied before the call, so a second End doesn't run the callback again.
  if (const Action<> callback = std::exchange(m_endCallback, nullptr)) callback();
}

DESCRIBE(MusicalIntro) { REQUIRED_FIELDS(m_introPrefabs, m_restartPrefab); }

void MusicalIntro::OnCreate() { Musical::SI()->SetStartIntroCallback(Bind(this, &MusicalIntro::Play)); }

void MusicalIntro::SetIntroType(IntroType type) {
  const auto intro = std::ranges::find(m_introPrefabs, type, &IntroPrefab::type);
  // A type without an entry leaves no scenes, and Play then ends the intro at once.
  m_scenes.clear();
  if (intro != m_introPrefabs.end()) m_scenes = intro->prefabs;
}

void MusicalIntro::Play() {
  if (m_effectIndex >= std::ssize(m_scenes)) return Musical::SI()->EndIntro();
  m_effectGO = InstantiateInPlay(m_scenes[m_effectIndex], GetObject());
}

void MusicalIntro::PlayNext() {
  if (m_effectGO) m_effectGO->Destroy();
  ++m_effectIndex;
  Play();
}

void MusicalIntro::Restart(Action<> callback) {
  // Ending the old countdown runs its callback before the new one is created.
  if (m_restart) m_restart->End();
  m_restart = InstantiateInPlay(m_restartPrefab, GetObject())->GetComponent<MusicalRestart>();
  m_restart->SetEndCallback(std::move(callback));
}

DESCRIBE(MusicalIntroEvents) { ACTIONS(HideCanvas, ShowBg, OnEndIntro); }

void MusicalIntroEvents::HideCanvas() {
  for (const Ref<Canvas>& canvas : GetComponentsInChildren<Canvas>()) canvas->SetEnabled(false);
}

void MusicalIntroEvents::ShowBg() { Musical::SI()->MusicalStage()->ShowStage(); }

void MusicalIntroEvents::OnEndIntro() {
  if (const Ref<MusicalIntro> intro = GetComponentInParent<MusicalIntro>()) intro->PlayNext();
}

}  // namespace tunora
