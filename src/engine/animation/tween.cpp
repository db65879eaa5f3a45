/*
 * Turns calls on Tween and Sequence handles into changes to the TweenNode behind them. Each
 * operation first asks Node() for a live node and does nothing without one. The typed Tweens::To
 * overloads meet in LaunchValue, which packs floats, vectors and colors into Vec4 so that one
 * ValueTween class serves them. A sequence is a handle too, whose node is a SequenceTween that
 * takes in the nodes of other handles.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_node.h"

namespace engine {
namespace {

Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(Vec4 value) {
  if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.x, value.y, value.z, value.w};
  } else {
    return T(value);
  }
}

template <class T>
Tween LaunchValue(const Ref<Object>& target, Tweens::Getter<T> get, Action<T> set, T end, float duration) {
  return Tween(TweenNode::Launch(std::make_shared<ValueTween>(
      target, [get = std::move(get)] { return Pack(get()); },
      [set = std::move(set)](Vec4 value) { set(Unpack<T>(value)); }, Pack(end), duration)));
}

// The cast is unchecked. It holds because only Sequence uses it, on its own node, which its
// constructor launches as a SequenceTween.
SequenceTween& AsSequence(TweenNode& node) { return static_cast<SequenceTween&>(node); }

}  // namespace

// A killed node can stay in the frame loop's list until the end of the next animation step, so a
// successful lock is not enough. The returned pointer keeps the node in memory while the caller
// works on it, even if a callback kills it.
std::shared_ptr<TweenNode> Tween::Node() const {
  std::shared_ptr<TweenNode> node = m_node.lock();
  return node && node->IsActive() ? node : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto node = Node()) node->settings.ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto node = Node()) node->settings.delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto node = Node()) {
    node->settings.loops = count == 0 ? 1 : count;
    node->settings.loopType = type;
  }
  return *this;
}

Tween Tween::From() const {
  // Only ValueTween overrides Reverse, so a sequence is left as it is.
  if (const auto node = Node()) node->Reverse();
  return *this;
}

Tween Tween::KeepAlive() const {
  if (const auto node = Node()) node->settings.isKeptAlive = true;
  return *this;
}

Tween Tween::OnStart(Action<> callback) const {
  if (const auto node = Node()) node->settings.onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
  if (const auto node = Node()) node->settings.onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
  if (const auto node = Node()) node->settings.onComplete = std::move(callback);
  return *this;
}

Tween Tween::Pause() const {
  if (const auto node = Node()) node->SetPaused(true);
  return *this;
}

void Tween::Play() const {
  if (const auto node = Node()) node->SetPaused(false);
}

void Tween::Rewind() const {
  if (const auto node = Node()) {
    node->SetPaused(true);
    node->Rewind();
  }
}

// A tween may be restarted from its own OnComplete without KeepAlive, because its node is killed
// only after that callback, and only if it is still complete.
void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Complete() const {
  if (const auto node = Node()) node->Complete();
}

void Tween::Kill() const {
  if (const auto node = Node()) node->Kill();
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const {
  const auto node = Node();
  return node && node->IsPlaying();
}

Until Tween::operator co_await() const {
  const auto now = Node();
  // Counting sees the end of a tween that rewinds itself on completion.
  return {[tween = *this, count = now ? now->CompletionCount() : 0] {
    const auto node = tween.Node();
    return !node || node->IsComplete() || node->CompletionCount() != count;
  }};
}

Sequence::Sequence(const Ref<Object>& target) : Tween(TweenNode::Launch(std::make_shared<SequenceTween>(target))) {}

Sequence Sequence::Append(const Tween& tween) const {
  // A tween that is gone adds nothing, not even a gap.
  if (const auto node = Node(), child = tween.Node(); node && child) AsSequence(*node).Append(child);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto node = Node(), child = tween.Node(); node && child) AsSequence(*node).Join(child);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto node = Node()) AsSequence(*node).AppendInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
  const auto node = Node();
  // The callback rides on an empty sequence of zero length, which completes as soon as the parent
  // reaches it and leaves the parent's duration unchanged. Sharing the parent's target keeps it
  // active for as long as the parent has one.
  return node ? Append(Sequence(node->Target()).OnComplete(std::move(callback))) : *this;
}

Tween Tweens::To(const Ref<Object>& target, Getter<float> get, Action<float> set, float end, float duration) {
  return LaunchValue(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(const Ref<Object>& target, Getter<Vec2> get, Action<Vec2> set, Vec2 end, float duration) {
  return LaunchValue(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(const Ref<Object>& target, Getter<Vec3> get, Action<Vec3> set, Vec3 end, float duration) {
  return LaunchValue(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(const Ref<Object>& target, Getter<Color> get, Action<Color> set, Color end, float duration) {
  return LaunchValue(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::Run(const Ref<Object>& target, float start, float end, float duration, Action<float> set) {
  // The template argument is spelled out because T cannot be deduced from a lambda.
  return LaunchValue<float>(target, [start] { return start; }, std::move(set), end, duration);
}

void Tweens::KillAll(const Ref<Object>& target) {
  // AllOf leaves out tweens inside a sequence, so those are reached only through the sequence and
  // its own target.
  for (const auto& tween : TweenNode::AllOf(target)) tween->Kill();
}

void Tweens::CompleteAll(const Ref<Object>& target) {
  // The list is gathered before the first callback runs, so tweens that a callback starts are
  // neither completed nor killed.
  for (const auto& tween : TweenNode::AllOf(target)) {
    tween->Complete();
    tween->Kill();
  }
}

}  // namespace engine
