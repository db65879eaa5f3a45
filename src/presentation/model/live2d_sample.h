#pragma once

#include "engine/core/record.h"

namespace tunora {

/// How a preview places the models of one size.
struct Live2DSample {
  float ScaleDownRate() const { return static_cast<float>(m_ScaleDownRate) / 100; }
  float PositionY() const { return m_PositionY; }

  /// Percent.
  int m_ScaleDownRate = 100;
  float m_PositionY = 0;
  RECORD_FIELDS(m_ScaleDownRate, m_PositionY)
};

}  // namespace tunora
