#include "engine/core/signal.h"

#include "engine/core/component.h"

namespace engine {

void SignalBase::RunBoundActions(const Json& argument) const {
  for (const BoundAction& bound : std::vector(m_boundActions)) {
    if (bound.target) bound.target->CallAction(bound.action, bound.argument.is_null() ? argument : bound.argument);
  }
}

const ValueType& detail::SignalValueType() {
  // A signal is described as its list of bound actions, which is all that there is at its address.
  static_assert(offsetof(SignalBase, m_boundActions) == 0);
  static const ListType type = [] {
    ListType list = Describer<std::vector<BoundAction>>::TYPE;
    list.kind = ValueKind::Signal;
    return list;
  }();
  return type;
}

}  // namespace engine
