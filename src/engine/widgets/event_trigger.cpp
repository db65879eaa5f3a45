/*
 * Decides which pointer events an object takes. A kind is wanted once code has called On for it,
 * or when its signal has bound actions; Takes answers from these two sources, so an event without
 * either passes by.
 */
#include "engine/widgets/event_trigger.h"

namespace engine {

using Kind = PointerEventKind;

DESCRIBE(EventTrigger) {
  INNER_FIELD("on_down", m_signals[Index(Kind::Down)]);
  INNER_FIELD("on_up", m_signals[Index(Kind::Up)]);
  INNER_FIELD("on_tap", m_signals[Index(Kind::Click)]);
  INNER_FIELD("on_enter", m_signals[Index(Kind::Enter)]);
  INNER_FIELD("on_exit", m_signals[Index(Kind::Exit)]);
  INNER_FIELD("on_potential_drag", m_signals[Index(Kind::PotentialDrag)]);
  INNER_FIELD("on_begin_drag", m_signals[Index(Kind::BeginDrag)]);
  INNER_FIELD("on_drag", m_signals[Index(Kind::Drag)]);
  INNER_FIELD("on_end_drag", m_signals[Index(Kind::EndDrag)]);
}

EventTrigger::PointerSignal& EventTrigger::On(Kind kind) {
  // The request alone counts: the kind stays wanted until Clear, even if no handler is added to
  // the signal.
  m_wantedByCode.insert(kind);
  return m_signals.at(Index(kind));
}

void EventTrigger::Clear() {
  m_signals = {};
  m_wantedByCode.clear();
}

bool EventTrigger::Takes(Kind kind) const {
  // The object that takes Drag is the one that hears the beginning and the end.
  if (kind == Kind::Drag) return IsWanted(Kind::BeginDrag) || IsWanted(Kind::Drag) || IsWanted(Kind::EndDrag);
  return IsWanted(kind);
}

bool EventTrigger::IsWanted(Kind kind) const {
  // Kinds after EndDrag have no signal, and the index would run past the array.
  if (Index(kind) >= m_signals.size()) return false;
  return m_wantedByCode.contains(kind) || !m_signals[Index(kind)].BoundActions().empty();
}

}  // namespace engine
