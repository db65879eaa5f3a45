#pragma once

namespace tunora {

/// Tells a long press from a tap, and swallows the tap that the end of a long press makes.
class LongPress {
 public:
  static constexpr float LONG_PRESS_SECONDS = 1.0f;
  static constexpr float DISABLE_CLICK_SECONDS = 0.2f;

  void Begin();
  void End();
  /// True in the one frame in which the press becomes long; never while `isWanted` is false.
  bool Update(float seconds, bool isWanted);
  bool IsClickDisabled() const { return m_isDisableClick; }

 private:
  bool m_isPressing = false;
  float m_pressingSec = 0;
  bool m_isDisableClick = false;
  float m_disableClickSec = 0;
};

}  // namespace tunora
