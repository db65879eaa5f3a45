#pragma once

#include <cstdint>

namespace tunora {

/// Receives the song's position in seconds (FValue) or its length in milliseconds (LValue).
class IApplySong {
 public:
  virtual ~IApplySong() = default;

  int64_t LValue() const { return m_lValue; }
  float FValue() const { return m_fValue; }
  void SetPlaySongTime(int64_t milliseconds) { m_lValue = milliseconds; }
  void SetPlaySongTime(float seconds) { m_fValue = seconds; }

 private:
  int64_t m_lValue = 0;
  float m_fValue = 0;
};

}  // namespace tunora
