#pragma once

#include "rhythm/chart/midi_file.h"
#include "server/vo/play_vo.h"

namespace tunora {

class ISkillEffect;
class SkillMasterDTO;
class SpecialSkillMasterDTO;
enum class SkillEffectTypes;

/// The deck's skills during a play: when each is planned to start, and which are running.
/// Slot 0 is the leader's special skill, which its note starts; slots 1 to 4 are the supports' skills.
class ActiveSkills {
 public:
  static constexpr int SLOT_COUNT = 5;
  static constexpr int SPECIAL_SLOT = 0;
  /// The first is the leader's ordinary skill, which is planned and reported but never runs.
  using SkillMasters = std::array<Shared<SkillMasterDTO>, SLOT_COUNT>;

  ActiveSkills(const Shared<SpecialSkillMasterDTO>& specialSkill, SkillMasters skills);

  /// Draws the starts of a song of `maxTime` seconds.
  void CreateSkillTimetables(float maxTime, const std::vector<MidiTrack>& tracks);
  SkillTimetablesVO GetSkillTimetables() const;
  void SetSkillTimetables(const SkillTimetablesVO& timetables);
  std::vector<MusicalSkillEventVO> CreateSkillEvents() const;

  /// Ends the slot's skill when its time is up, or starts entry `skillIndex` of its timetable when that is due.
  void UpdateActiveSkill(int slot, int skillIndex, float playTime);
  /// For a jump in time: stops the slot, and finds the first entry that is not over by then.
  int GetSkillIndex(int slot, float playTime);
  /// False when there is none, or it is running already.
  bool StartSpecialSkill(int64_t timeMs);

  /// None unless the slot has a valid skill.
  Shared<ISkillEffect> GetSkillEffect(int slot) const;
  bool HasActiveSkill(int slot) const;
  // Of the running skills. Those of one type do not add up: the strongest counts.
  bool HasSkillEffect(SkillEffectTypes type) const;
  float FindSkillEffectRate(SkillEffectTypes type) const;
  int FindSkillEffectValue(SkillEffectTypes type) const;

 private:
  struct ActiveSkillEffect {
    /// None when it is not valid.
    Shared<ISkillEffect> skillEffect;
    /// 0 while it is not running.
    int64_t startTimeMsec = 0;

    bool IsActive() const { return skillEffect && startTimeMsec > 0; }
    bool IsRunning(SkillEffectTypes type) const;
    void Start(int64_t timeMs);
  };

  SkillMasters m_skillMasters;
  std::array<ActiveSkillEffect, SLOT_COUNT> m_activeSkills;
  /// The planned starts of each of m_skillMasters, in milliseconds.
  std::array<std::vector<int64_t>, SLOT_COUNT> m_timetables;
};

}  // namespace tunora
