/*
 * Plans at random when the deck's skills start in a song, then runs them against the play time.
 * The timetables must be drawn, or set from earlier ones, before UpdateActiveSkill can start
 * anything from them. The caller keeps each slot's index into its timetable. A valid skill counts
 * as running while its start time is above 0, and the queries at the end read that state.
 */
#include "rhythm/state/active_skills.h"

#include "engine/core/random.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "server/vo/play_vo.h"

namespace tunora {
namespace {

/// Neither the first note nor the shortest wait between chances counts as later than this many seconds.
constexpr float LATEST_FIRST_CHANCE = 10;

float ToSeconds(int64_t milliseconds) { return static_cast<float>(milliseconds) / 1000; }

Shared<ISkillEffect> IfValid(Shared<ISkillEffect> skill) { return skill && skill->IsValid() ? skill : nullptr; }

// Steps from chance to chance and keeps those that the draw lets through. With a base of -2, a
// wait of 5 and a target time of 4, the first chance is at 3 s; the next is at 8 if it fails, and
// at 12 if it succeeds.
std::vector<int64_t> DrawTimetable(const SkillMasterDTO& skill, float triggerBase, float maxTime) {
  std::vector<int64_t> starts;
  // Without a wait between its chances the song would never be got through.
  if (skill.TriggerTime() <= 0) return starts;
  const auto wait = static_cast<float>(skill.TriggerTime());
  for (float time = triggerBase + wait; time < maxTime; time += wait) {
    if (Random::Value() > skill.TriggerRate()) continue;
    starts.push_back(static_cast<int64_t>(time * 1000));
    // The loop adds the wait on top, so the next chance comes a full wait after this run ends.
    time += skill.TargetTime();
  }
  return starts;
}

}  // namespace

bool ActiveSkills::ActiveSkillEffect::IsRunning(SkillEffectTypes type) const {
  return IsActive() && skillEffect->EffectType() == type;
}

// A start at 0 would read as not running.
void ActiveSkills::ActiveSkillEffect::Start(int64_t timeMs) { startTimeMsec = std::max<int64_t>(timeMs, 1); }

ActiveSkills::ActiveSkills(const Shared<SpecialSkillMasterDTO>& specialSkill, SkillMasters skills)
    : m_skillMasters(std::move(skills)) {
  m_activeSkills[SPECIAL_SLOT].skillEffect = IfValid(specialSkill);
  // Slot 0 runs the special skill, so the leader's ordinary skill stays in m_skillMasters alone.
  for (int slot = SPECIAL_SLOT + 1; slot < SLOT_COUNT; ++slot) {
    m_activeSkills[slot].skillEffect = IfValid(m_skillMasters[slot]);
  }
}

void ActiveSkills::CreateSkillTimetables(float maxTime, const std::vector<MidiTrack>& tracks) {
  float firstNote = LATEST_FIRST_CHANCE;
  for (const MidiTrack& track : tracks) {
    // Only the first entry is read, so a track must be in order of time.
    if (!track.Datas.empty()) firstNote = std::min(firstNote, track.Datas.front().Time);
  }
  float minTrigger = LATEST_FIRST_CHANCE;
  for (const Shared<SkillMasterDTO>& skill : m_skillMasters) {
    if (skill) minTrigger = std::min(minTrigger, static_cast<float>(skill->TriggerTime()));
  }
  // So the skill with the shortest wait gets its first chance at the first note.
  const float triggerBase = firstNote - minTrigger;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    m_timetables[slot].clear();
    if (IfValid(m_skillMasters[slot])) m_timetables[slot] = DrawTimetable(*m_skillMasters[slot], triggerBase, maxTime);
  }
}

SkillTimetablesVO ActiveSkills::GetSkillTimetables() const {
  SkillTimetablesVO timetables;
  for (const std::vector<int64_t>& starts : m_timetables) {
    // One timetable per slot, empty ones too, since a slot is told by its position alone.
    const auto timetable = timetables.tts.emplace_back(MakeShared<SkillTimetableVO>());
    timetable->tt.SetPresent(true);
    for (const int64_t start : starts) timetable->tt.push_back(MakeShared<SkillTimeVO>(SkillTimeVO{start}));
  }
  return timetables;
}

void ActiveSkills::SetSkillTimetables(const SkillTimetablesVO& timetables) {
  m_timetables = {};
  // Slots that the given timetables lack stay empty, and entries beyond the last slot are ignored.
  for (size_t slot = 0; slot < std::min(m_timetables.size(), timetables.tts.size()); ++slot) {
    for (const Shared<SkillTimeVO>& start : timetables.tts[slot]->tt) m_timetables[slot].push_back(start->t);
  }
}

// Counts the planned starts, not those that were reached.
std::vector<MusicalSkillEventVO> ActiveSkills::CreateSkillEvents() const {
  std::vector<MusicalSkillEventVO> events;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (!IfValid(m_skillMasters[slot])) continue;
    events.push_back({m_skillMasters[slot]->Code(), static_cast<int>(m_timetables[slot].size())});
  }
  return events;
}

// A call either ends or starts a skill, never both. The caller must move the index on once an
// entry has started, or the same entry starts again after its end.
void ActiveSkills::UpdateActiveSkill(int slot, int skillIndex, float playTime) {
  if (!GetSkillEffect(slot)) return;
  ActiveSkillEffect& effect = m_activeSkills[slot];
  if (effect.IsActive()) {
    if (playTime > ToSeconds(effect.startTimeMsec) + effect.skillEffect->TargetTime()) effect.startTimeMsec = 0;
    return;
  }
  const std::vector<int64_t>& starts = m_timetables[slot];
  // The special slot is ended above but started by StartSpecialSkill alone. An index past the last
  // entry means that nothing is left.
  if (slot == SPECIAL_SLOT || skillIndex >= std::ssize(starts)) return;
  // It runs from its planned start, so one that is noticed late still ends on time.
  if (playTime >= ToSeconds(starts[skillIndex])) effect.Start(starts[skillIndex]);
}

// With starts at 3 and 12 s and a target time of 4, a jump to 8 s gives 1. A jump to 5 s gives 0,
// which the next update starts partway through. When all are over, the result is the timetable's
// size.
int ActiveSkills::GetSkillIndex(int slot, float playTime) {
  const Shared<ISkillEffect> skill = GetSkillEffect(slot);
  if (!skill) return 0;
  m_activeSkills[slot].startTimeMsec = 0;
  if (slot == SPECIAL_SLOT) return 0;
  const std::vector<int64_t>& starts = m_timetables[slot];
  const auto isToEnd = [&](int64_t start) { return ToSeconds(start) + skill->TargetTime() > playTime; };
  return static_cast<int>(std::ranges::find_if(starts, isToEnd) - starts.begin());
}

bool ActiveSkills::StartSpecialSkill(int64_t timeMs) {
  ActiveSkillEffect& effect = m_activeSkills[SPECIAL_SLOT];
  if (!effect.skillEffect || effect.IsActive()) return false;
  effect.Start(timeMs);
  return true;
}

Shared<ISkillEffect> ActiveSkills::GetSkillEffect(int slot) const {
  return slot >= 0 && slot < SLOT_COUNT ? m_activeSkills[slot].skillEffect : nullptr;
}

bool ActiveSkills::HasActiveSkill(int slot) const { return GetSkillEffect(slot) && m_activeSkills[slot].IsActive(); }

bool ActiveSkills::HasSkillEffect(SkillEffectTypes type) const {
  return std::ranges::any_of(m_activeSkills, [&](const ActiveSkillEffect& effect) { return effect.IsRunning(type); });
}

// Gives 0 when no such skill runs, so a caller can use the rate without asking first.
float ActiveSkills::FindSkillEffectRate(SkillEffectTypes type) const {
  float rate = 0;
  for (const ActiveSkillEffect& effect : m_activeSkills) {
    if (effect.IsRunning(type)) rate = std::max(rate, effect.skillEffect->EffectRate());
  }
  return rate;
}

int ActiveSkills::FindSkillEffectValue(SkillEffectTypes type) const {
  int value = 0;
  for (const ActiveSkillEffect& effect : m_activeSkills) {
    if (effect.IsRunning(type)) value = std::max(value, effect.skillEffect->EffectValue());
  }
  return value;
}

}  // namespace tunora
