/*
 * Keeps the launched tweens and moves them in the animation phase of the frame. Advance carries a
 * node forwards: it runs the callbacks, asks MomentAt which cycle and progress the position falls
 * on, and has PlayTo show it. A ValueTween then writes its blended value, while a SequenceTween
 * advances its children, which the frame loop skips. A callback may rewind, complete or kill the
 * tween that is calling it; these raise m_run, and the step in progress gives up when it sees the
 * change.
 */
#include "engine/animation/tween_node.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Without it, 15 steps of 1/30 s could fall short of half a second.
constexpr double MARGIN = 1e-6;

std::vector<std::shared_ptr<TweenNode>> s_tweens;

void StepTweens() {
  // The copy keeps every node alive while callbacks start and kill others.
  const auto tweens = s_tweens;
  for (const auto& tween : tweens) {
    if (tween->IsNested() || !tween->IsPlaying()) continue;
    if (!RunGuarded([&] { tween->Step(Time::Delta()); })) tween->Kill();
  }
  // A nested node lives on in its sequence's entries, and a completed one that is kept alive stays
  // listed.
  std::erase_if(s_tweens, [](const auto& tween) { return tween->IsNested() || !tween->IsActive(); });
}

const FrameHook STEP_HOOK(FramePhase::Animation, &StepTweens);
const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, [] { std::exchange(s_tweens, {}).clear(); });

/// Takes a copy: the callback may replace itself.
void Call(Action<> callback) {
  if (callback) RunGuarded(callback);
}

}  // namespace

std::weak_ptr<TweenNode> TweenNode::Launch(std::shared_ptr<TweenNode> node) {
  return s_tweens.emplace_back(std::move(node));
}

std::vector<std::shared_ptr<TweenNode>> TweenNode::AllOf(const Ref<Object>& target) {
  std::vector<std::shared_ptr<TweenNode>> found;
  for (const auto& tween : s_tweens) {
    if (tween->IsActive() && !tween->m_isNested && tween->m_target == target) found.push_back(tween);
  }
  return found;
}

TweenNode::TweenNode(Ref<Object> target, float duration)
    : m_duration(std::max(duration, 0.f)), m_target(std::move(target)) {}

// With delay 0.5, duration 2 and 3 loops this is 6.5. A tween without duration ends after its
// delay whatever its loops, even if they are endless.
double TweenNode::TotalDuration() const {
  if (m_duration == 0) return settings.delay;
  return settings.loops < 0 ? std::numeric_limits<double>::infinity() : settings.delay + m_duration * settings.loops;
}

void TweenNode::Nest() {
  if (settings.loops < 0) throw std::logic_error("An endless tween cannot be part of a sequence");
  m_isNested = true;
}

bool TweenNode::IsEnd(double position) const { return position >= TotalDuration() - MARGIN; }

// For delay 0.5, duration 2 and 3 yoyo loops, position 3 is 1.25 cycles: cycle 1 is returning, so
// progress is 0.75 and time 1.5. The end is a case of its own, because 6.5 would otherwise fall on
// the start of a fourth cycle.
TweenNode::Moment TweenNode::MomentAt(double position) const {
  int64_t cycle = std::max(settings.loops, 1) - 1;
  double progress = 1;
  if (!IsEnd(position)) {
    const double cycles = m_duration > 0 ? std::max(position - settings.delay, 0.0) / m_duration : 0;
    cycle = static_cast<int64_t>(cycles);
    progress = cycles - static_cast<double>(cycle);
  }
  if (IsReturning(cycle)) progress = 1 - progress;
  return {cycle, progress * m_duration, static_cast<float>(progress)};
}

void TweenNode::Advance(double position) {
  if (m_isComplete || !IsActive()) return;
  m_position = position;
  if (position < settings.delay - MARGIN) return;

  const int run = m_run;
  if (!std::exchange(m_hasStarted, true)) Call(settings.onStart);
  if (IsStill(run)) PlayTo(MomentAt(position));
  if (IsStill(run)) Call(settings.onUpdate);
  if (!IsStill(run) || !IsEnd(position)) return;

  // Set before the callback, so that a rewind made there clears it again and the node is not
  // killed below. Nested nodes are spared because their sequence may play them again.
  m_isComplete = true;
  ++m_completionCount;
  Call(settings.onComplete);
  if (m_isComplete && !settings.isKeptAlive && !m_isNested) Kill();
}

// A tween that has not started is left alone, since showing it would read its start value too
// soon.
void TweenNode::Scrub(double position) {
  if (m_hasStarted && IsActive()) Show(MomentAt(position));
}

void TweenNode::Rewind() {
  ++m_run;
  m_position = 0;
  m_isComplete = false;
  if (std::exchange(m_hasStarted, false) && IsActive()) ShowStart();
}

void TweenNode::Complete() {
  if (m_isComplete) return;
  const int loops = settings.loops;
  // An endless tween has no finite end to jump to, so it counts as a single cycle during this
  // call.
  if (loops < 0) {
    Rewind();
    settings.loops = 1;
  }
  ++m_run;
  Advance(TotalDuration());
  settings.loops = loops;
}

void TweenNode::Kill() {
  ++m_run;
  m_isKilled = true;
}

ValueTween::ValueTween(Ref<Object> target, Tweens::Getter<Vec4> get, Action<Vec4> set, std::optional<Vec4> end,
                       float duration, Detour detour)
    : TweenNode(std::move(target), duration),
      m_get(std::move(get)),
      m_set(std::move(set)),
      m_end(end),
      m_detour(std::move(detour)) {}

void ValueTween::Reverse() {
  if (!m_end) return;
  m_start = std::exchange(m_end, m_get());
  m_set(*m_start);
}

void ValueTween::Show(const Moment& moment) {
  // Read once and then kept, so that loops and rewinds return to the same value.
  if (!m_start) m_start = m_get();
  const Vec4 end = m_end.value_or(*m_start);
  const Vec4 change = end - *m_start;

  Vec4 value = moment.progress >= 1 ? end : *m_start + change * ApplyEase(settings.ease, moment.progress);
  // From 0 to 10 with linear ease, cycle 2 at progress 0.5 gives 5 + 20 = 25.
  if (settings.loopType == LoopType::Incremental) value += change * static_cast<float>(moment.cycle);
  if (m_detour && moment.progress > 0 && moment.progress < 1) value += m_detour(moment.progress);
  m_set(value);
}

void SequenceTween::Append(std::shared_ptr<TweenNode> child) {
  m_lastStart = m_duration;
  Join(std::move(child));
}

void SequenceTween::Join(std::shared_ptr<TweenNode> child) {
  // Nest comes first because it may throw, and then no entry is added. The child's delay and loops
  // are measured here once, so they must be set before it is added.
  child->Nest();
  m_duration = std::max(m_duration, m_lastStart + child->TotalDuration());
  m_entries.push_back({m_lastStart, std::move(child)});
}

void SequenceTween::AppendInterval(float seconds) {
  m_lastStart = m_duration;
  m_duration += std::max(seconds, 0.f);
}

void SequenceTween::Show(const Moment& moment) {
  // Where two children move one value the last to have begun wins, and failing that the first to come.
  for (const Entry& entry : m_entries | std::views::reverse) {
    if (entry.start > moment.time) entry.tween->Scrub(-1);
  }
  for (const Entry& entry : m_entries) {
    if (entry.start <= moment.time) entry.tween->Scrub(moment.time - entry.start);
  }
}

void SequenceTween::PlayTo(const Moment& moment) {
  const int run = Run();
  // A long frame can cross several cycles, so each unfinished one is played to its end first, with
  // the callbacks of the forward ones.
  while (m_cycle < moment.cycle) {
    PlayCycleTo(IsReturning(m_cycle) ? 0 : m_duration);
    if (!IsStill(run)) return;
    if (!IsReturning(++m_cycle)) RewindChildren();
  }
  PlayCycleTo(moment.time);
}

void SequenceTween::PlayCycleTo(double time) {
  if (IsReturning(m_cycle)) return Show({m_cycle, time, 0});
  const int run = Run();
  for (size_t i = 0; i < m_entries.size() && IsStill(run); ++i) {
    // The loop uses an index and a copy because a callback may append to the sequence and so move
    // its entries in memory.
    const Entry entry = m_entries[i];
    if (entry.start <= time + MARGIN) entry.tween->Advance(time - entry.start);
  }
}

void SequenceTween::ShowStart() {
  m_cycle = 0;
  RewindChildren();
}

// Goes from last to first: if one child moved x from 0 to 5 and the next from 5 to 9, x returns to
// 5 and then to 0. The other order would leave it at 5.
void SequenceTween::RewindChildren() {
  for (const Entry& entry : m_entries | std::views::reverse) entry.tween->Rewind();
}

}  // namespace engine
