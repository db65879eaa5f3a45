/*
 * Keeps one map per kind interface, from event type to the function that makes the kind's object.
 * Registration fills it; Create runs the function found, or returns null.
 */
#include "screens/events/common/event_kinds.h"

namespace tunora {
namespace {

template <class Kind>
std::map<EventMasterDTO::Types, typename Kind::Make>& Registry() {
  // Built on first use, so static Registration objects in other source files can fill it in any
  // order.
  static std::map<EventMasterDTO::Types, typename Kind::Make> kinds;
  return kinds;
}

template <class Kind>
std::unique_ptr<Kind> CreateOf(EventMasterDTO::Types type) {
  const auto& kinds = Registry<Kind>();
  const auto found = kinds.find(type);
  return found == kinds.end() ? nullptr : found->second();
}

}  // namespace

EventTopKind::Registration::Registration(EventMasterDTO::Types type, Make make) {
  // A later registration of the same type replaces the earlier one.
  Registry<EventTopKind>()[type] = std::move(make);
}

std::unique_ptr<EventTopKind> EventTopKind::Create(EventMasterDTO::Types type) { return CreateOf<EventTopKind>(type); }

EventSubKind::Registration::Registration(EventMasterDTO::Types type, Make make) {
  Registry<EventSubKind>()[type] = std::move(make);
}

std::unique_ptr<EventSubKind> EventSubKind::Create(EventMasterDTO::Types type) { return CreateOf<EventSubKind>(type); }

}  // namespace tunora
