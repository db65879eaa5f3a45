#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/fwd.h"
#include "tests/support/log_watch.h"

namespace engine {

/// A test with an empty world, stepped time and seeded random numbers. A logged error that the test does not take
/// fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 30;

  EngineTest();
  ~EngineTest() override;

  static void StepFrames(int count = 1);
  static void StepSeconds(double seconds);
  /// False when the condition does not come true within that much stepped time.
  [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

  std::vector<std::string> TakeErrors() { return m_log.TakeErrors(); }

 private:
  LogWatch m_log;
};

}  // namespace engine
