/*
 * Chooses and creates the scene that closes a play, then tells the play which step has ended. The
 * play starts it through a bound callback, and the scene's clip events report back to the
 * component above them. The same events also end the special match's announcement, which is
 * awaited as an answer.
 */
#include "rhythm/intro/nice_play.h"

#include "foundation/async/signal_answer.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "rhythm/play/musical.h"
#include "rhythm/play/series_musical_param.h"
#include "rhythm/stage/stage_canvas.h"

namespace tunora {

DESCRIBE(NicePlay) { REQUIRED_FIELDS(m_fullComboPrefab, m_finishPrefab, m_spMatchPrefab, m_stavioShowPrefab); }

void NicePlay::OnStart() { Musical::SI()->SetNicePlayCallback(Bind(this, &NicePlay::Play)); }

void NicePlay::Play() {
  const Ref<Musical> play = Musical::SI();
  // The first call with a full combo shows that scene; a later call, or a first one without a full
  // combo, goes to the finish. The exchange stands first so that it runs on every call.
  m_isFinish = std::exchange(m_hasShownScene, true) || !play->GameData()->IsFullCombo();
  if (!m_isFinish) {
    InstantiateInPlay(m_fullComboPrefab, GetObject());
    return;
  }
  play->SetSystemBgmVolume();
  GameAudioManager::Instance()->PlayBgm(Bgm::BGM_32_0001_0017);
  const MusicalParam& param = *play->Param();
  const bool hasFinale = param.IsStavio() && !param.MusicMaster()->MusicProfileMaster()->StavioIntroFile().empty();
  InstantiateInPlay(hasFinale ? m_stavioShowPrefab : m_finishPrefab, GetObject());
}

void NicePlay::OnSceneEnded() { m_isFinish ? Musical::SI()->FinishGame() : Musical::SI()->FullComboFinished(); }

Answer<size_t> NicePlay::RequestSPMatch() {
  const Ref<GameObject> scene = InstantiateInPlay(m_spMatchPrefab, GetObject());
  // The order of the signals sets the answer: the end is 0 and the tap 1.
  return FirstEmit({&scene->GetComponentInChildren<NicePlayEvents>()->OnEnd(),
                    &scene->GetComponentInChildren<SeriesSPMatchEvent>()->OnTap()});
}

DESCRIBE(NicePlayEvents) { ACTIONS(OnEndNicePlay, OnEndCallback); }

void NicePlayEvents::OnEndNicePlay() {
  // Scenes are created under the NicePlay object, so the search upwards finds it.
  if (const Ref<NicePlay> nicePlay = GetComponentInParent<NicePlay>()) nicePlay->OnSceneEnded();
}

void NicePlayEvents::OnEndCallback() { m_onEnd.Emit(); }

}  // namespace tunora
