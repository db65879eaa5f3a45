#include "content/tool/sound/chart.h"

namespace tunora::content {
namespace {

/// A chart counts 12 units to the beat, and a note of one unit is a short one.
constexpr int UNITS_PER_STEP = 12 / STEPS_PER_BEAT;
/// Time for the first note to come down the field.
constexpr double LEAD_IN_SECONDS = 3.4;
/// The room left on either side of a flick.
constexpr double FLICK_SECONDS = 0.33;
/// Notes closer than this go to different lanes.
constexpr double SAME_LANE_SECONDS = 0.3;

constexpr std::array FLICKS = {NoteType::UpFlick, NoteType::RightFlick, NoteType::DownFlick, NoteType::LeftFlick};

/// What a difficulty asks of the player. A count of 0 means never.
struct Style {
  /// Tune notes are taken on multiples of this many steps, at least `gap` seconds apart.
  int grid;
  double gap;
  /// Drum beats are taken where they are this far from any other note.
  double drumGap;
  /// The shortest tune note, in steps, that is held.
  int shortestHold;
  /// One in so many of the notes that could be a flick is one.
  int flickEvery;
  int flickDirections;
  /// One in so many holds ends in a slide or a flick.
  int fancyHoldEvery;
  /// In a peak section, a tap on a multiple of this many steps is played with both hands.
  int pairGrid;
  bool drumsDuringHolds;
};

constexpr std::array<Style, 4> STYLES = {{
    {4, 0.68, 1.3, 8, 12, 1, 0, 0, false},
    {2, 0.33, 0.68, 6, 10, 4, 3, 32, false},
    {2, 0.16, 0.33, 6, 5, 4, 2, 16, false},
    {1, 0.08, 0.16, 6, 3, 4, 2, 8, true},
}};

/// Something heard that can carry a note.
struct Onset {
  int length = 0;
  /// None for a drum.
  std::optional<int> key;
};

bool IsLeftHand(int lane) { return lane < LANE_COUNT / 2; }

class ChartWriter {
 public:
  ChartWriter(const Score& score, ChartDifficulty difficulty)
      : m_score(score),
        m_style(STYLES.at(static_cast<int>(difficulty) - 1)),
        m_teaches(difficulty == ChartDifficulty::Easy) {}

  std::vector<ChartNote> Write() {
    PickTune();
    PickDrums();
    for (const auto& [step, onset] : m_onsets) Place(step, onset);
    MarkSpecial();
    return m_notes;
  }

 private:
  Lesson LessonAt(int step) const { return m_teaches ? m_score.SectionAt(step).lesson : Lesson::Anything; }

  bool IsOpen(int step) const { return m_score.Seconds(step) >= LEAD_IN_SECONDS && LessonAt(step) != Lesson::Rest; }

  /// The steps to the next onset after this step; a bar when there is none.
  int StepsToNext(int step) const {
    const auto next = m_onsets.upper_bound(step);
    return next == m_onsets.end() ? STEPS_PER_BAR : next->first - step;
  }

  bool HasRoom(int step, double seconds) const {
    const auto after = m_onsets.lower_bound(step);
    if (after != m_onsets.end() && m_score.Seconds(after->first - step) < seconds) return false;
    return after == m_onsets.begin() || m_score.Seconds(step - std::prev(after)->first) >= seconds;
  }

  /// Long notes are taken first, then those on stronger beats, as far as there is room.
  void PickTune() {
    std::vector<ScoreNote> tune;
    std::ranges::copy_if(m_score.notes, std::back_inserter(tune), [&](const ScoreNote& note) {
      return m_score.band[note.player].IsTune() && note.step % m_style.grid == 0 && IsOpen(note.step);
    });
    std::ranges::stable_sort(tune, std::greater(), [&](const ScoreNote& note) {
      return std::pair(note.length >= m_style.shortestHold, std::gcd(note.step, STEPS_PER_BAR));
    });
    for (const ScoreNote& note : tune) {
      if (HasRoom(note.step, m_style.gap)) m_onsets[note.step] = {note.length, note.key};
    }
  }

  void PickDrums() {
    for (const ScoreNote& note : m_score.notes) {
      if (!m_score.band[note.player].IsDrums() || (note.key != KICK_KEY && note.key != SNARE_KEY)) continue;
      if (note.step % m_style.grid != 0 || !IsOpen(note.step) || !HasRoom(note.step, m_style.drumGap)) continue;
      m_onsets[note.step] = {};
    }
  }

  /// The first onset of the tune after this step.
  std::optional<int> NextTuneStep(int step) const {
    const auto next =
        std::find_if(m_onsets.upper_bound(step), m_onsets.end(), [](const auto& entry) { return entry.second.key; });
    return next == m_onsets.end() ? std::nullopt : std::optional(next->first);
  }

  int StepsFor(double seconds) const { return static_cast<int>(std::ceil(seconds / m_score.Seconds(2))) * 2; }

  bool IsFree(int lane, int step) const { return step >= m_freeFrom[lane]; }

  /// The lane nearest to the wanted one that is free, and not under the hand that is holding a note.
  std::optional<int> FreeLaneNear(int wanted, int step) const {
    for (const int distance : {0, 1, -1, 2, -2, 3, -3}) {
      const int lane = wanted + (IsLeftHand(wanted) ? distance : -distance);
      if (lane < 0 || lane >= LANE_COUNT || !IsFree(lane, step)) continue;
      if (step > m_holdEnd || IsLeftHand(lane) != IsLeftHand(m_holdLane)) return lane;
    }
    return std::nullopt;
  }

  /// The tune moves a lane for a step and two for a leap, and turns back at the edges. Drums go to the other hand.
  int WantedLane(const Onset& onset) {
    constexpr int LEAP = 5;
    if (!onset.key) return (m_lane + 2 + static_cast<int>(m_notes.size() / 4 % 2)) % LANE_COUNT;
    const int interval = *onset.key - std::exchange(m_key, *onset.key);
    const int move = std::clamp(interval, -1, 1) * (std::abs(interval) >= LEAP ? 2 : 1);
    const int lane = m_lane + move;
    return lane >= 0 && lane < LANE_COUNT ? lane : m_lane - std::clamp(move * 2, -2, 2);
  }

  void Add(const ChartNote& note) {
    m_notes.push_back(note);
    const int end = note.step + note.hold;
    m_freeFrom[note.lane] = end + StepsFor(SAME_LANE_SECONDS);
    m_lastEvent = std::max(m_lastEvent, end);
    const bool isFlick = note.type != NoteType::Normal;
    if (isFlick) m_quietUntil = end + StepsFor(FLICK_SECONDS);
    if (note.hold == 0) return;
    m_holdLane = note.lane;
    m_holdEnd = end;
    if (!isFlick && !m_style.drumsDuringHolds) m_quietUntil = end + StepsFor(m_style.gap);
  }

  void Place(int step, const Onset& onset) {
    if (step < m_quietUntil) return;
    const std::optional<int> lane = FreeLaneNear(WantedLane(onset), step);
    if (!lane) return;
    m_lane = *lane;
    const ChartNote note{.step = step, .lane = *lane};
    if (TryHold(note, onset) || TryFlick(note)) return;
    Add(note);
    const bool isPair = m_style.pairGrid > 0 && step % m_style.pairGrid == 0 && m_score.SectionAt(step).isPeak;
    const int mirror = LANE_COUNT - 1 - *lane;
    if (isPair && step > m_holdEnd && IsFree(mirror, step)) Add({.step = step, .lane = mirror});
  }

  bool TryHold(ChartNote note, const Onset& onset) {
    const Lesson lesson = LessonAt(note.step);
    if (onset.length < m_style.shortestHold || lesson == Lesson::Taps || lesson == Lesson::Flicks) return false;
    const int room = NextTuneStep(note.step).value_or(m_score.Steps() + STEPS_PER_BAR) - note.step;
    const int sounding = onset.length / STEPS_PER_BEAT * STEPS_PER_BEAT;
    note.hold = std::min(sounding, room - StepsFor(std::max(m_style.gap, FLICK_SECONDS)));
    if (note.hold < STEPS_PER_BEAT || note.step <= m_holdEnd) return false;

    if (m_style.fancyHoldEvery > 0 && ++m_holds % m_style.fancyHoldEvery == 0) {
      const bool isTuneNear = room <= STEPS_PER_BAR && NextTuneStep(note.step);
      if (++m_fancyHolds % 3 != 0 && isTuneNear) {
        AddSlide(note, note.step + room);
        return true;
      }
      note.type = NoteType::UpFlick;
    }
    Add(note);
    return true;
  }

  /// The slide runs into the tune's next note, which is flicked the same way in the neighbouring lane.
  void AddSlide(ChartNote note, int targetStep) {
    const bool goesRight = ++m_slides % 2 == 0;
    note.lane = std::clamp(note.lane, goesRight ? 0 : 1, LANE_COUNT - (goesRight ? 2 : 1));
    note.type = goesRight ? NoteType::RightSlide : NoteType::LeftSlide;
    Add(note);
    m_lane = note.lane + (goesRight ? 1 : -1);
    Add({.step = targetStep, .lane = m_lane, .type = goesRight ? NoteType::RightFlick : NoteType::LeftFlick});
  }

  bool TryFlick(ChartNote note) {
    const Lesson lesson = LessonAt(note.step);
    if (lesson == Lesson::Taps || lesson == Lesson::Holds) return false;
    if (m_score.Seconds(std::min(note.step - m_lastEvent, StepsToNext(note.step))) < FLICK_SECONDS) return false;
    if (lesson != Lesson::Flicks && ++m_flickChances % m_style.flickEvery != 0) return false;
    note.type = FLICKS[m_flicks++ % (lesson == Lesson::Flicks ? std::ssize(FLICKS) : m_style.flickDirections)];
    Add(note);
    return true;
  }

  /// The first tap from the start of the marked section on.
  void MarkSpecial() {
    const auto section = std::ranges::find_if(m_score.sections, &ScoreSection::hasSpecial);
    if (section == m_score.sections.end()) return;
    const auto note = std::ranges::find_if(m_notes, [&](const ChartNote& candidate) {
      return candidate.step >= section->start && candidate.hold == 0 && candidate.type == NoteType::Normal;
    });
    if (note != m_notes.end()) note->type = NoteType::Special;
  }

  const Score& m_score;
  const Style& m_style;
  bool m_teaches;
  std::map<int, Onset> m_onsets;
  std::vector<ChartNote> m_notes;

  int m_lane = 1;
  int m_key = 0;
  std::array<int, LANE_COUNT> m_freeFrom{};
  int m_quietUntil = 0;
  int m_lastEvent = 0;
  int m_holdLane = 0;
  int m_holdEnd = -1;
  // Counters that take the kinds of note in turn.
  int m_holds = 0;
  int m_fancyHolds = 0;
  int m_slides = 0;
  int m_flickChances = 0;
  int m_flicks = 0;
};

}  // namespace

Chart Chart::Derive(const Score& score, ChartDifficulty difficulty) {
  return {score.bpm, ChartWriter(score, difficulty).Write()};
}

int Chart::MaxCombo() const {
  return static_cast<int>(std::ssize(notes) + std::ranges::count_if(notes, &ChartNote::hold));
}

std::string Chart::Text() const {
  std::string text = fmt::format("BPM {}\nOFFSET 0\nNUMERATOR 4\nDENOMINATOR 4\n", bpm);
  for (int lane = 0; lane < LANE_COUNT; ++lane) {
    text += fmt::format("TRACK L{}\n", lane + 1);
    for (const ChartNote& note : notes) {
      if (note.lane != lane) continue;
      const int length = note.hold > 0 ? note.hold * UNITS_PER_STEP : 1;
      text += fmt::format("{} {} {} {}\n", note.step * UNITS_PER_STEP, length, lane + 1, EnumName(note.type));
    }
  }
  return text;
}

}  // namespace tunora::content
