/*
 * Puts the scene of a special skill in place of the stage and brings the stage back afterwards. On
 * start the view registers Play, Pause and Restart with the play. Play hides the stage and creates
 * the scene; the event OnEndSpecialBlow later calls Stop and shows the stage again. They share
 * m_go, which is set from Play until Stop: while it is set a second Play is refused, and while it
 * is null Stop, Pause and Restart do nothing.
 */
#include "rhythm/effects/musical_special_blow.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/card_param.h"
#include "rhythm/stage/musical_background.h"
#include "rhythm/stage/musical_stage.h"
#include "rhythm/stage/musical_stage_event.h"
#include "rhythm/stage/stage_canvas.h"
#include "rhythm/stage/stage_figures.h"

namespace tunora {

DESCRIBE(MusicalSpecialBlow) {}

void MusicalSpecialBlow::OnStart() {
  Musical::SI()->SetSpecialBlowCallback(Bind(this, &MusicalSpecialBlow::Play));
  Musical::SI()->SetSpecialPauseCallback(Bind(this, &MusicalSpecialBlow::Pause));
  Musical::SI()->SetSpecialRestartCallback(Bind(this, &MusicalSpecialBlow::Restart));
}

void MusicalSpecialBlow::Play() {
  const Ref<Musical> play = Musical::SI();
  const MusicalParam& param = *play->Param();
  // Without a scene nothing would bring the stage back.
  if (param.IsStavio() || m_go || !param.SpecialPrefab()) return;
  play->MusicalStage()->HideStage();
  play->BG()->SetIsSpecialBlowPlaying(true);
  m_go = InstantiateInPlay(param.SpecialPrefab(), GetObject());
  StageFigures::AttachCharacters(*m_go, ChibiCharaType::Special);
  const Ref<SpecialBlowScene> scene = m_go->GetComponent<SpecialBlowScene>();
  // A prefab without this component is still shown, but gets no court, no leader's picture and no
  // cut-in start.
  if (scene) {
    scene->ShowLeader(param.GetNormalBg(CourtType::Player), param.GetCardParam(MusicalParam::PLAYER)->SpCutinImage());
  }
  if (param.KakiwariPrefab()) InstantiateInPlay(param.KakiwariPrefab(), m_go);
  // The cut-in starts last, once the leader's pictures and the second prefab are in place.
  if (scene) scene->StartCutIn();
}

void MusicalSpecialBlow::Stop() {
  if (!m_go) return;
  // The characters are released and the event receiver cleared before Destroy, while both can
  // still be reached through m_go.
  StageFigures::ReleaseChibiChara(*m_go);
  Musical::SI()->BG()->SetIsSpecialBlowPlaying(false);
  if (const auto receiver = m_go->GetComponentInChildren<MusicalStageEvent>()) receiver->Clear();
  // The exchange leaves m_go null, without which the next Play would return at once.
  std::exchange(m_go, nullptr)->Destroy();
}

void MusicalSpecialBlow::SetMoving(bool isMoving) {
  if (!m_go) return;
  // Speed 0 freezes an animator where it stands; resuming sets 1, whatever speed it had before.
  for (const Ref<Animator>& animator : m_go->GetComponentsInChildren<Animator>()) animator->SetSpeed(isMoving ? 1 : 0);
  for (const Ref<ParticleSystem>& particles : m_go->GetComponentsInChildren<ParticleSystem>()) {
    isMoving ? particles->Play() : particles->Pause();
  }
}

DESCRIBE(SpecialBlowScene) { REQUIRED_FIELDS(m_court, m_cutIn, m_cutInPicture, m_cutInCard); }

void SpecialBlowScene::ShowLeader(const Shared<Sprite>& court, const Shared<Sprite>& cutIn) {
  constexpr float CUT_IN_SCALE = 100;  // a factor
  m_court->SetSprite(court);
  if (!cutIn) return;
  m_cutInPicture->GetTransform().SetLocalScale(CUT_IN_SCALE);
  m_cutInPicture->SetSprite(cutIn);
  // The card's ordinary picture only stands in for a cut-in that the leader lacks.
  m_cutInCard->SetActive(false);
}

DESCRIBE(MusicalSpecialBlowEvents) {
  FIELDS(m_isNotStartPlayVoice);
  ACTIONS(OnStartSpecialBlow, OnPlayVoice, OnEndSpecialBlow);
}

void MusicalSpecialBlowEvents::OnStartSpecialBlow() {
  Musical::SI()->MusicalStage()->HideStage();
  // With the flag set, the voice waits for an OnPlayVoice event of its own.
  if (!m_isNotStartPlayVoice) OnPlayVoice();
}

void MusicalSpecialBlowEvents::OnPlayVoice() {
  const Shared<CardParam> leader = Musical::SI()->Param()->GetCardParam(MusicalParam::PLAYER);
  const std::string cue = leader->GetRandomVoiceCue(CardMasterDTO::PlayCategory::Special);
  if (!cue.empty()) PlayVoice(leader->VoiceCode(), cue);
}

void MusicalSpecialBlowEvents::OnEndSpecialBlow() {
  const Ref<MusicalStage> stage = Musical::SI()->MusicalStage();
  stage->MusicalSpecialBlow()->Stop();
  stage->ShowStage();
}

}  // namespace tunora
