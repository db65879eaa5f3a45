#pragma once

#include <memory>

#include "engine/core/fwd.h"

namespace tunora {

/// Runs an action when the last of a known number of completions arrives; never, when that number is 0.
/// Copies share the count, and each can itself be handed out as a callback.
class CountWaitFunction {
 public:
  static CountWaitFunction Create(int count, Action<> action);

  void Execute() const;
  void operator()() const { Execute(); }

 private:
  struct State {
    int count = 0;
    Action<> action;
  };

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace tunora
