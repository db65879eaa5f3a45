/*
 * Passes the sound requests of clip events on to the one GameAudioManager, which Instance creates
 * when there is none yet.
 */
#include "presentation/audio/effect_audio_event.h"

#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "presentation/audio/game_audio_manager.h"

namespace tunora {

DESCRIBE(EffectAudioEvent) { ACTIONS(PlaySeID, PlaySe, StopSe, PlayVoice, PlayBGM); }

void EffectAudioEvent::PlaySeID(SE se) { GameAudioManager::Instance()->PlaySe(se); }

void EffectAudioEvent::PlaySe(const std::string& se) { GameAudioManager::Instance()->PlaySe(se); }

void EffectAudioEvent::StopSe() { GameAudioManager::Instance()->StopSe(); }

// The sheet and the cue arrive in one string, split at the comma. Fewer than two parts log an
// error and play nothing; parts after the second are ignored.
void EffectAudioEvent::PlayVoice(const std::string& sheetCue) {
  const std::vector<std::string> parts = Split(sheetCue, ',');
  if (parts.size() < 2) {
    Log::Error("A voice event needs a sheet and a cue: {}", sheetCue);
    return;
  }
  GameAudioManager::Instance()->PlayVoice(parts[0], parts[1]);
}

void EffectAudioEvent::PlayBGM(const std::string& sheetName) { GameAudioManager::Instance()->PlayBgm(sheetName); }

}  // namespace tunora
