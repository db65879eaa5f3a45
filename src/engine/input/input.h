#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame, in screen pixels, y up.
struct Touch {
  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// All of its movement since the last frame.
  Vec2 delta;
};

/// Whatever the player is typing into.
class ITextReceiver {
 public:
  virtual ~ITextReceiver() = default;
  virtual void OnTextTyped(const std::string& text) = 0;
  virtual void OnEditKey(const std::string& key) = 0;
};

/// The state of the fingers and keys in this frame, whatever controls are under them.
namespace Input {

inline constexpr const char* BACK_KEY = "Escape";

/// Oldest first. A finger is still listed in the frame in which it lifts.
const std::vector<Touch>& Touches();
int TouchCount();
/// The touches are the two fingers of the mouse wheel's pinch, which land, spread over a few frames and lift. They
/// reach no control; a view that zooms takes them as it takes a pinch.
bool IsWheelPinch();

/// While it is off, a finger that lands beside another is ignored until it lifts.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool isEnabled);

bool IsKeyHeld(const std::string& key);
/// True in the frame in which it went down.
bool WasKeyPressed(const std::string& key);
bool WasBackPressed();

/// While there is a receiver the keys are its own, the back key too.
Ref<ITextReceiver> TextReceiver();
void SetTextReceiver(const Ref<ITextReceiver>& receiver);

}  // namespace Input
}  // namespace engine
