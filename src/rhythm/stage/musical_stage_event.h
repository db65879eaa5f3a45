#pragma once

#include "rhythm/play/musical_param.h"
#include "rhythm/stage/anime_type.h"
#include "scenes/view/base_view.h"

namespace tunora {

class MusicalChibiCharaWrapper;

/// Receives the events of a court's or a special blow's clip, which direct the figures in it.
class MusicalStageEvent : public Component {
  COMPONENT(MusicalStageEvent, Component);

 public:
  /// A motion, begun `start` seconds in; with a node, the figure moves there first.
  struct MotionCue {
    AnimeType motion = AnimeType::Stay;
    std::string node;
    float start = 0;
    RECORD_FIELDS(motion, node, start)
  };

  void AttachChibiChara(const std::string& key, const Ref<MusicalChibiCharaWrapper>& figure, float startTime);
  void Clear() { m_chibiCharaTable.clear(); }

  void ChangeMotion_Player(AnimeType motion) { ChangeMotionAnimationEvent_Player({motion}); }
  void ChangeMotion_Enemy(AnimeType motion) { ChangeMotionAnimationEvent_Enemy({motion}); }
  void ChangeMotion_Supports(AnimeType motion) { ChangeMotionAnimationEvent_Supports({motion}); }
  void ChangeMotionAnimationEvent_Player(const MotionCue& cue) { Direct(MusicalParam::TargetType::Player, cue); }
  void ChangeMotionAnimationEvent_Enemy(const MotionCue& cue) { Direct(MusicalParam::TargetType::Enemy, cue); }
  void ChangeMotionAnimationEvent_Supports(const MotionCue& cue) { Direct(MusicalParam::TargetType::Supports, cue); }
  /// Step 1 to 5 of a special blow, each of which has a node of its own: "Player3".
  void ChangeSpecialPlayerMotion(int index);
  void ChangeSpecialEnemyMotion(int index);

  void PlaySE(int id);
  void PlaySEString(const std::string& name);
  /// The cue's name tells its sheet.
  void PlayVoice(const std::string& cueName);

 private:
  void Direct(MusicalParam::TargetType target, const MotionCue& cue);

  AnimeType m_defaultMotion = AnimeType::Stay;
  std::map<std::string, Ref<MusicalChibiCharaWrapper>> m_chibiCharaTable;
};

/// Receives the events of a clip that only make sounds.
class MusicalEffectEvent : public Component {
  COMPONENT(MusicalEffectEvent, Component);

 public:
  struct VoiceCue {
    std::string sheet;
    std::string cue;
    RECORD_FIELDS(sheet, cue)
  };

  void PlaySeID(int id);
  void PlaySe(const std::string& name);
  void StopSe();
  /// Successive calls stand for the successive supports; an empty slot is silent.
  void PlaySupSe(const std::string& name);
  void PlayPlayerVoice();
  void PlayVoice(const VoiceCue& voice);

 private:
  int m_supportCount = 0;
};

}  // namespace tunora
