#pragma once

#include <cstdint>

#include "engine/core/fwd.h"

/// The clocks, in seconds. All but the date move only when the frame loop steps, so a test decides how fast they run.
namespace engine::Time {

/// The length of this frame in game time: scaled, and capped so that a hitch does not throw things across the screen.
float Delta();
float RealDelta();
/// Since the start, following the time scale.
double Game();
double Real();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The device's date, since 1970. Safe on any thread.
int64_t UnixSeconds();
int64_t UnixMilliseconds();
/// From now on the date is this one, and moves with Real() instead of with the system clock.
void SetSteppedDate(int64_t unixSeconds);

/// Called by the frame loop.
void Advance(double realSeconds);
/// Called by the frame loop when it shuts down: no frame is under way, so until the next one the frame lasts 0.
void EndFrames();

}  // namespace engine::Time
