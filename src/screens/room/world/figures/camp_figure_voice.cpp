/*
 * Picks a voice line by condition and weight, plays it through one audio source and fades it out
 * over time. Setup supplies the lines, Check returns an index, and Play takes that index with the
 * same condition. The talking and fading flags decide whether Stop, Fadeout and OnUpdate act.
 */
#include "screens/room/world/figures/camp_figure_voice.h"

#include "engine/core/time.h"
#include "engine/format/strings.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/game_audio_source.h"
#include "screens/room/world/figures/camp_figure_patterns.h"

namespace tunora {

namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

DESCRIBE(CampFigureVoice) {}

void CampFigureVoice::Setup(CampRoomVoicePack pack) {
  const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny();
  // The source is made once; later calls only replace the lines.
  if (!m_Source && audio && audio->VoiceAudioSourcePrefab()) {
    const Ref<GameObject> source = audio->VoiceAudioSourcePrefab()->Clone(GetObject());
    m_Source = source->GetComponent<VoiceGameAudioSource>();
    if (m_Source) m_Source->SetVolume(0);
  }
  m_Pack = std::move(pack);
  m_HasPack = true;
}

// The index counts only lines of this condition: for conditions 2, 1, 2 in the pack, index 1 of
// condition 2 is the third line.
bool CampFigureVoice::Check(int condition, int& index, int& faceType) const {
  if (!m_HasPack) return false;
  std::vector<const CampRoomVoiceDetail*> lines;
  std::vector<int> weights;
  for (const CampRoomVoiceDetail& line : m_Pack.m_VoiceDetails) {
    if (line.m_ConditionType != condition) continue;
    lines.push_back(&line);
    weights.push_back(line.m_Weight);
  }
  // This has to come before the pick, which returns 0 for an empty list and would index past its
  // end.
  if (lines.empty()) return false;
  index = CampFigurePatterns::CalcPatternWeight(weights);
  if (lines[index]->m_VoiceFileName.empty()) return false;
  faceType = lines[index]->m_FaceType;
  return true;
}

void CampFigureVoice::Play(int condition, int index, Action<> end) {
  if (!m_Source) return;
  m_Source->SetVolume(m_VolumeMax);
  const CampRoomVoiceDetail* line = nullptr;
  int n = 0;
  for (const CampRoomVoiceDetail& candidate : m_Pack.m_VoiceDetails) {
    if (candidate.m_ConditionType != condition) continue;
    if (n++ == index) {
      line = &candidate;
      break;
    }
  }
  if (!line) return;
  m_EndCallback = std::move(end);
  if (const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny()) audio->AddCueSheet(m_Pack.m_VoiceCode);
  // The callback is taken out before it runs, so it runs at most once even if Stop got to it
  // first.
  m_Source->PlaySource(m_Pack.m_VoiceCode, ToLower(line->m_VoiceFileName), Bind(this, [this] {
                         if (const Action<> callback = std::exchange(m_EndCallback, nullptr)) callback();
                       }));
  m_IsTalking = true;
  m_CurrentWords = line->m_VoiceWords;
}

void CampFigureVoice::Stop() {
  if (!m_IsTalking) return;
  // Emptied before the source stops, so an end notice from the source finds nothing and the
  // callback runs once, below.
  const Action<> callback = std::exchange(m_EndCallback, nullptr);
  if (m_Source) m_Source->StopSource();
  if (callback) callback();
  m_IsTalking = false;
}

void CampFigureVoice::Fadeout() {
  if (!m_IsTalking) return;
  m_IsFadeout = true;
  m_FadeoutTime = FADE_SECONDS;
}

void CampFigureVoice::SetVolume(float volume) {
  m_VolumeMax = volume;
  if (m_Source) m_Source->SetVolume(volume);
}

void CampFigureVoice::OnUpdate() {
  if (!m_IsTalking || !m_IsFadeout) return;
  // The factor 2 matches the half-second fade: 0.5 s left gives the full volume, 0.25 s left gives
  // half of it.
  float volume = m_VolumeMax * 2 * m_FadeoutTime;
  m_FadeoutTime -= Time::Delta();
  if (volume <= 0) {
    volume = 0;
    m_IsTalking = m_IsFadeout = false;
  }
  if (m_Source) m_Source->SetVolume(volume);
}

}  // namespace tunora
