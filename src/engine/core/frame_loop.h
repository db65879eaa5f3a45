#pragma once

#include "engine/core/fwd.h"

namespace engine {

/// The places in a frame where a part of the engine can hook in, in their order.
enum class FramePhase {
  /// The clocks have moved: window events, the audio clock. Then completions and start hooks.
  Begin,
  /// Then fixed updates, updates and tasks.
  Input,
  /// Then late updates.
  Animation,
  Layout,
  /// Left out of frames that are not drawn. Then end-of-frame tasks and destroys.
  Draw,
  End,
  /// Not part of a frame: every object is gone, and whatever is still held should be let go.
  ShutDown,
};

/// Hooks a function into every frame, for good:  const FrameHook TWEEN_HOOK(FramePhase::Animation, &StepTweens);
struct FrameHook {
  FrameHook(FramePhase phase, Action<> function);
};

namespace FrameLoop {

inline constexpr float FIXED_STEP = 0.02f;

enum class Drawing { Skip, Draw };

/// Steps frames in real time, sleeping between them, until Quit.
void Run();
/// One frame of that length.
void Step(double seconds, Drawing drawing = Drawing::Skip);
/// Runs the hooks of one phase, outside a frame: a test lays out and draws what it is about to photograph.
void RunPhase(FramePhase phase);

int TargetRate();
void SetTargetRate(int framesPerSecond);

/// The application lost or regained the player's attention. Frames go on meanwhile.
void SetPaused(bool isPaused);
bool IsPaused();

/// Ends Run after this frame.
void Quit();
bool IsQuitting();
/// Tells the components, then ends every task, object and queued completion. The loop can be used again afterwards.
void ShutDown();

}  // namespace FrameLoop
}  // namespace engine
