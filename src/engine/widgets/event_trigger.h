#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"

namespace engine {

/// Pointer events as signals, for an object that has no class of its own. Kinds of event that nobody has asked for
/// pass it by, so a row with a trigger still scrolls its list.
///   trigger->On(PointerEventKind::Up).Add(this, [this](const PointerEvent&) { Close(); });
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerHoverHandler,
                     public IDragHandler,
                     public IEventFilter {
  COMPONENT(EventTrigger, Component);

 public:
  using PointerSignal = Signal<const PointerEvent&>;

  /// For the kinds from Down to EndDrag.
  PointerSignal& On(PointerEventKind kind);
  /// Drops every handler, those of the layout too.
  void Clear();

  bool Takes(PointerEventKind kind) const override;
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventKind::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventKind::Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventKind::Click, event); }
  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEventKind::Enter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerEventKind::Exit, event); }
  void OnPotentialDrag(const PointerEvent& event) override { Raise(PointerEventKind::PotentialDrag, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(PointerEventKind::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(PointerEventKind::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(PointerEventKind::EndDrag, event); }

 private:
  static constexpr size_t Index(PointerEventKind kind) { return static_cast<size_t>(kind); }
  bool IsWanted(PointerEventKind kind) const;
  void Raise(PointerEventKind kind, const PointerEvent& event) const { m_signals[Index(kind)].Emit(event); }

  std::array<PointerSignal, static_cast<size_t>(PointerEventKind::EndDrag) + 1> m_signals;
  std::set<PointerEventKind> m_wantedByCode;
};

}  // namespace engine
