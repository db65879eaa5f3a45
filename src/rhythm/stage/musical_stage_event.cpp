/*
 * Turns events of scenes and effects into figure motions, sound effects and voices.
 * MusicalStageEvent keeps the figures of its scene by key, and a figure must be attached before a
 * cue can reach it. Its special-skill events are turned into ordinary cues and take the same path.
 * MusicalEffectEvent moves no figures and counts its support sounds from call to call.
 */
#include "rhythm/stage/musical_stage_event.h"

#include "presentation/audio/game_audio_manager.h"
#include "records/character/character_master_dto.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/card_param.h"
#include "rhythm/stage/musical_chibi_chara_wrapper.h"

namespace tunora {
namespace {

// Where a voice cue's name has the character's number.
constexpr size_t CHARACTER_AT = 6;
constexpr size_t CHARACTER_DIGITS = 4;

GameAudioManager& Sound() { return *GameAudioManager::Instance(); }

// Steps count from 1: index 1 gives `first` itself and index 3 the value two above it, so the
// enum's steps must be consecutive. The same number ends the node's name.
MusicalStageEvent::MotionCue SpecialStep(AnimeType first, const char* key, int index) {
  return {static_cast<AnimeType>(static_cast<int>(first) + index - 1), key + std::to_string(index)};
}

}  // namespace

DESCRIBE(MusicalStageEvent) {
  FIELDS(m_defaultMotion);
  ACTIONS(ChangeMotion_Player, ChangeMotion_Enemy, ChangeMotion_Supports);
  ACTIONS(ChangeMotionAnimationEvent_Player, ChangeMotionAnimationEvent_Enemy, ChangeMotionAnimationEvent_Supports);
  ACTIONS(ChangeSpecialPlayerMotion, ChangeSpecialEnemyMotion, PlaySE, PlaySEString, PlayVoice);
}

void MusicalStageEvent::AttachChibiChara(const std::string& key, const Ref<MusicalChibiCharaWrapper>& figure,
                                         float startTime) {
  m_chibiCharaTable[key] = figure;
  // Forced, so that the starting motion plays whatever the figure did before.
  figure->ChangeMotion(m_defaultMotion, startTime, true);
}

void MusicalStageEvent::Direct(MusicalParam::TargetType target, const MotionCue& cue) {
  for (const std::string& key : MusicalParam::GetTargetKeys(target)) {
    // A key without a figure gets an empty entry here and is skipped.
    const Ref<MusicalChibiCharaWrapper> figure = m_chibiCharaTable[key];
    if (!figure) continue;
    // By name: the clip's cue names the node that the figure moves to.
    if (const Ref<GameObject> node = cue.node.empty() ? nullptr : Owner().FindDeep(cue.node)) {
      figure->Owner().SetParent(node);
    }
    // Not forced, so a figure that is moved to another node keeps its running loop.
    figure->ChangeMotion(cue.motion, cue.start, false);
  }
}

void MusicalStageEvent::ChangeSpecialPlayerMotion(int index) {
  ChangeMotionAnimationEvent_Player(SpecialStep(AnimeType::SpecialSkill1, MusicalParam::PLAYER, index));
}

void MusicalStageEvent::ChangeSpecialEnemyMotion(int index) {
  ChangeMotionAnimationEvent_Enemy(SpecialStep(AnimeType::SpecialReceive1, MusicalParam::ENEMY, index));
}

void MusicalStageEvent::PlaySE(int id) {
  // An id of 0 stands for no sound.
  if (id != 0) Sound().PlaySe(id);
}

void MusicalStageEvent::PlaySEString(const std::string& name) { Sound().PlaySe(name); }

void MusicalStageEvent::PlayVoice(const std::string& cueName) {
  // A cue needs at least ten characters, or the number would be cut short.
  if (cueName.size() < CHARACTER_AT + CHARACTER_DIGITS) return;
  // A cue "voice_2006_01" has "2006" at position 6 and is played from the sheet "c2006_common".
  Sound().PlayVoice("c" + cueName.substr(CHARACTER_AT, CHARACTER_DIGITS) + "_common", cueName);
}

DESCRIBE(MusicalEffectEvent) { ACTIONS(PlaySeID, PlaySe, StopSe, PlaySupSe, PlayPlayerVoice, PlayVoice); }

void MusicalEffectEvent::PlaySeID(int id) {
  if (id != 0) Sound().PlaySe(id);
}

void MusicalEffectEvent::PlaySe(const std::string& name) { Sound().PlaySe(name); }

void MusicalEffectEvent::StopSe() { Sound().StopSe(); }

void MusicalEffectEvent::PlaySupSe(const std::string& name) {
  // The count rises before the card is looked up, so a support without a card still uses up its
  // turn, and later calls stay matched to their own support.
  if (Musical::SI()->Param()->GetCardParam("Support" + std::to_string(++m_supportCount))) PlaySe(name);
}

void MusicalEffectEvent::PlayPlayerVoice() {
  const MusicalParam& param = *Musical::SI()->Param();
  // Past this point the player's card must exist, as it is used without a check.
  if (param.IsStavio()) return;
  const CharacterMasterDTO& leader =
      *param.GetCardParam(MusicalParam::PLAYER)->Settings().CardMasterDto->CharacterMaster();
  PlayVoice({leader.VoiceCode(), leader.PlayerVoiceName()});
}

void MusicalEffectEvent::PlayVoice(const VoiceCue& voice) { Sound().PlayVoice(voice.sheet, voice.cue); }

}  // namespace tunora
