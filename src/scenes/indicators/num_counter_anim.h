#pragma once

#include <vector>

namespace tunora {

/// Rolls a number up digit by digit, the units first.
class NumCounterAnim {
 public:
  static constexpr int FINISHED = -1;

  NumCounterAnim(int id, int target, int digitCount);
  int GetIndex() const { return m_index; }
  /// Once a frame: the number to show, or FINISHED.
  int NumUpdate();

 private:
  int m_index;
  /// From the units up.
  std::vector<int> m_targetValue;
  size_t m_nowDigit = 0;
  float m_showValue = 0;
};

}  // namespace tunora
