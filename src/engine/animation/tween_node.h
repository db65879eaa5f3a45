#pragma once

#include "engine/animation/tween.h"

namespace engine {

/// What a Tween handle stands for: a position on a time line of a delay and some cycles, and the callbacks along it.
class TweenNode {
 public:
  struct Settings {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isKeptAlive = false;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;
  };

  /// Hands the node to the frame loop, which owns it from now on.
  static std::weak_ptr<TweenNode> Launch(std::shared_ptr<TweenNode> node);
  static std::vector<std::shared_ptr<TweenNode>> AllOf(const Ref<Object>& target);

  TweenNode(Ref<Object> target, float duration);
  virtual ~TweenNode() = default;

  const Ref<Object>& Target() const { return m_target; }
  bool IsActive() const { return !m_isKilled && m_target; }
  bool IsComplete() const { return m_isComplete; }
  bool IsPlaying() const { return IsActive() && !m_isPaused && !m_isComplete; }
  bool IsNested() const { return m_isNested; }
  int CompletionCount() const { return m_completionCount; }
  /// With the delay and all cycles.
  double TotalDuration() const;

  void SetPaused(bool isPaused) { m_isPaused = isPaused; }
  /// From now on a sequence moves it, and the frame loop does not.
  void Nest();
  void Step(double seconds) { Advance(m_position + seconds); }
  /// Moves forwards to the position, with the callbacks.
  void Advance(double position);
  /// Shows any position of a tween that has started, without callbacks.
  void Scrub(double position);
  void Rewind();
  void Complete();
  void Kill();
  virtual void Reverse() {}

  Settings settings;

 protected:
  struct Moment {
    int64_t cycle;
    /// Seconds into the cycle, counted backwards in the returning cycles of a yoyo.
    double time;
    /// The same from 0 to 1, which a tween without duration has too.
    float progress;
  };

  virtual void Show(const Moment& moment) = 0;
  /// Like Show, when time runs on and callbacks are due.
  virtual void PlayTo(const Moment& moment) { Show(moment); }
  virtual void ShowStart() { Show({0, 0, 0}); }

  bool IsReturning(int64_t cycle) const { return settings.loopType == LoopType::Yoyo && cycle % 2 == 1; }
  /// Changes when a callback rewinds, completes or kills the tween, which ends the step that made the call.
  int Run() const { return m_run; }
  bool IsStill(int run) const { return m_run == run && IsActive(); }

  double m_duration;

 private:
  bool IsEnd(double position) const;
  Moment MomentAt(double position) const;

  Ref<Object> m_target;
  double m_position = 0;
  int m_run = 0;
  int m_completionCount = 0;
  bool m_hasStarted = false;
  bool m_isComplete = false;
  bool m_isPaused = false;
  bool m_isKilled = false;
  bool m_isNested = false;
};

/// Moves a value of up to four numbers.
class ValueTween final : public TweenNode {
 public:
  /// Added to the value on its way. It takes the uneased progress, and is zero at both ends.
  using Detour = std::function<Vec4(float progress)>;

  /// Without an end value it comes back to where it started.
  ValueTween(Ref<Object> target, Tweens::Getter<Vec4> get, Action<Vec4> set, std::optional<Vec4> end, float duration,
             Detour detour = {});

  void Reverse() override;

 private:
  void Show(const Moment& moment) override;

  Tweens::Getter<Vec4> m_get;
  Action<Vec4> m_set;
  std::optional<Vec4> m_start;
  std::optional<Vec4> m_end;
  Detour m_detour;
};

class SequenceTween final : public TweenNode {
 public:
  explicit SequenceTween(Ref<Object> target) : TweenNode(std::move(target), 0) {}

  void Append(std::shared_ptr<TweenNode> child);
  void Join(std::shared_ptr<TweenNode> child);
  void AppendInterval(float seconds);

 private:
  struct Entry {
    double start;
    std::shared_ptr<TweenNode> tween;
  };

  void Show(const Moment& moment) override;
  void PlayTo(const Moment& moment) override;
  void ShowStart() override;
  void PlayCycleTo(double time);
  void RewindChildren();

  /// In order of start.
  std::vector<Entry> m_entries;
  double m_lastStart = 0;
  int64_t m_cycle = 0;
};

}  // namespace engine
