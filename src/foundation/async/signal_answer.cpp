#include "foundation/async/signal_answer.h"

#include <memory>

namespace tunora {
namespace {

/// Adds a handler that runs `give` at the signal's next emission and goes with it.
void AddOnce(Signal<>& signal, Action<> give) {
  const auto id = std::make_shared<int>();
  // The signal runs a copy of its handlers, so that this one may remove itself.
  *id = signal.Add([&signal, id, give = std::move(give)] {
    signal.Remove(*id);
    give();
  });
}

}  // namespace

Answer<size_t> FirstEmit(const std::vector<Signal<>*>& signals) {
  Answer<size_t> first;
  for (size_t index = 0; index < signals.size(); ++index) {
    AddOnce(*signals[index], [index, give = first.Setter()] { give(index); });
  }
  return first;
}

Answer<> NextEmit(Signal<>& signal) {
  Answer<> emitted;
  AddOnce(signal, emitted.Setter());
  return emitted;
}

}  // namespace tunora
