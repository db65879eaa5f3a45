/*
 * Turns touches into pointer events for the components that implement the matching handler
 * interfaces. DispatchTouch keeps one Pointer per finger, made when it lands and erased after its
 * release. The Pointer raycasts as the finger moves and works out hover, press, drag and click.
 * Press, click, drag and scroll go to the nearest object that handles them on the way up from the
 * hit; hover goes to that whole route. Settings and live pointers share s_state, which has no
 * lock.
 */
#include "engine/input/event_system.h"

#include "engine/core/frame_loop.h"
#include "engine/graphics/raycast.h"
#include "engine/input/cover.h"

namespace engine {
namespace {

using Kind = PointerEventKind;
using Call = std::function<void(const PointerEvent&)>;

/// In pixels that a finger travels before it drags.
constexpr int DEFAULT_DRAG_THRESHOLD = 5;

// The cast gives null for a component without that interface, and the empty call then tells
// HandlersOf to leave it out.
template <class Handler>
Call CallOn(Component& component, void (Handler::*method)(const PointerEvent&)) {
  const Ref<Handler> handler = dynamic_cast<Handler*>(&component);
  return handler ? Call(Bind(handler, method)) : nullptr;
}

/// Empty when the component does not take that kind of event.
Call HandlerOf(Component& component, Kind kind) {
  if (!component.IsActiveAndEnabled()) return nullptr;
  // A filter can turn down a kind even though the component implements its interface.
  if (const auto* filter = dynamic_cast<IEventFilter*>(&component); filter && !filter->Takes(kind)) return nullptr;
  switch (kind) {
    case Kind::Down: return CallOn(component, &IPointerDownHandler::OnPointerDown);
    case Kind::Up: return CallOn(component, &IPointerUpHandler::OnPointerUp);
    case Kind::Click: return CallOn(component, &IPointerClickHandler::OnPointerClick);
    case Kind::Enter: return CallOn(component, &IPointerHoverHandler::OnPointerEnter);
    case Kind::Exit: return CallOn(component, &IPointerHoverHandler::OnPointerExit);
    case Kind::PotentialDrag: return CallOn(component, &IDragHandler::OnPotentialDrag);
    case Kind::BeginDrag: return CallOn(component, &IDragHandler::OnBeginDrag);
    case Kind::Drag: return CallOn(component, &IDragHandler::OnDrag);
    case Kind::EndDrag: return CallOn(component, &IDragHandler::OnEndDrag);
    case Kind::Scroll: return CallOn(component, &IScrollHandler::OnScroll);
    // Handled after the switch, because OnSubmit takes no event and needs a wrapper that drops it.
    case Kind::Submit: break;
  }
  const Ref<ISubmitHandler> handler = dynamic_cast<ISubmitHandler*>(&component);
  return handler ? Call(Bind(handler, [handler](const PointerEvent&) { handler->OnSubmit(); })) : nullptr;
}

std::vector<Call> HandlersOf(const GameObject& object, Kind kind) {
  std::vector<Call> calls;
  for (const auto& component : object.Components()) {
    if (Call call = HandlerOf(*component, kind)) calls.push_back(std::move(call));
  }
  return calls;
}

/// The object and its ancestors, nearest first, as far as the first cover.
std::vector<Ref<GameObject>> RouteFrom(const Ref<GameObject>& hit) {
  std::vector<Ref<GameObject>> route;
  for (Ref<GameObject> object = hit; object; object = object->Parent()) {
    route.push_back(object);
    // Checked after the push, so the covered object itself still hears the touch. A disabled cover
    // is passed over.
    if (const Ref<Cover> cover = object->GetComponent<Cover>(); cover && cover->IsEnabled()) break;
  }
  return route;
}

// Goes object by object, not kind by kind: a child that handles only Click is chosen over a parent
// that handles Down, and the parent gets no Down.
Ref<GameObject> FindPressHandler(const Ref<GameObject>& hit) {
  for (const Ref<GameObject>& object : RouteFrom(hit)) {
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Click}) {
      if (!HandlersOf(*object, kind).empty()) return object;
    }
  }
  return nullptr;
}

/// One finger, from its landing to its lifting.
class Pointer {
 public:
  // The targets for press, click and drag are chosen here, before Down is sent, and are not looked
  // up again while the finger moves.
  void Press(const Touch& touch) {
    m_event = {.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position};
    Hover(EventSystem::Raycast(touch.position));
    m_pressed = m_event.pressedObject = FindPressHandler(m_event.hitObject);
    m_clicked = EventSystem::FindHandler(m_event.hitObject, Kind::Click);
    m_dragged = EventSystem::FindHandler(m_event.hitObject, Kind::Drag);
    Send(m_pressed, Kind::Down);
    Send(m_dragged, Kind::PotentialDrag);
  }

  void Move(const Touch& touch, int dragThreshold) {
    m_event.position = touch.position;
    m_event.delta = touch.delta;
    if (touch.phase == TouchPhase::Stationary) return;
    Hover(EventSystem::Raycast(touch.position));
    if (!m_dragged || touch.delta == Vec2()) return;

    if (!m_event.isDragging) {
      // Measured from where the finger landed, so slow movement adds up. With a threshold of 5, a
      // press at (10, 10) is no drag at (13, 13), about 4.2 away, but becomes one at (13, 14),
      // exactly 5 away.
      if (glm::distance(m_event.position, m_event.pressPosition) < dragThreshold) return;
      m_event.isDragging = true;
      Send(m_dragged, Kind::BeginDrag);
      // A drag cancels the click on another object, while an object that handles both can still be
      // clicked.
      if (m_clicked != m_dragged) m_clicked = nullptr;
      // The pressed object gets its Up now. Clearing it keeps Release from sending a second one,
      // since Send ignores null.
      if (m_pressed != m_dragged) Send(std::exchange(m_pressed, nullptr), Kind::Up);
    }
    Send(m_dragged, Kind::Drag);
  }

  void Release(bool mayClick) {
    // Decided before Up is sent, as that handler may change what the lookup finds. The finger must
    // lift over the same click handler it landed on.
    const bool isClick = mayClick && EventSystem::FindHandler(m_event.hitObject, Kind::Click) == m_clicked;
    Send(m_pressed, Kind::Up);
    if (isClick) Send(m_clicked, Kind::Click);
    if (m_event.isDragging) Send(m_dragged, Kind::EndDrag);
    Hover(nullptr);
  }

 private:
  void Send(const Ref<GameObject>& object, Kind kind) const { EventSystem::Send(object, kind, m_event); }

  void Hover(const Ref<GameObject>& hit) {
    m_event.hitObject = hit;
    // Only the differences between the two routes are sent, exits first. Moving from a button to
    // its sibling sends Exit to the one and Enter to the other, and nothing to the parent they
    // share.
    const std::vector<Ref<GameObject>> before = std::exchange(m_hovered, RouteFrom(hit));
    for (const Ref<GameObject>& object : before) {
      if (std::ranges::count(m_hovered, object) == 0) Send(object, Kind::Exit);
    }
    for (const Ref<GameObject>& object : m_hovered) {
      if (std::ranges::count(before, object) == 0) Send(object, Kind::Enter);
    }
  }

  PointerEvent m_event;
  Ref<GameObject> m_pressed;
  Ref<GameObject> m_clicked;
  Ref<GameObject> m_dragged;
  std::vector<Ref<GameObject>> m_hovered;
};

struct State {
  bool isEnabled = true;
  int dragThreshold = DEFAULT_DRAG_THRESHOLD;
  std::map<int, Pointer> pointers;
};
State s_state;

// Drops the references that pointers hold to objects and returns the settings to their defaults.
const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, [] { s_state = {}; });

void DispatchTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // A finger that lands while events are disabled gets no Pointer, so its later moves are
    // ignored even if events are enabled meanwhile.
    if (s_state.isEnabled) s_state.pointers[touch.id].Press(touch);
    return;
  }
  const auto found = s_state.pointers.find(touch.id);
  if (found == s_state.pointers.end()) return;

  // A lifting finger is moved first, so that hover and drag match its last position before
  // Release.
  if (s_state.isEnabled) found->second.Move(touch, s_state.dragThreshold);
  if (touch.IsOver() || !s_state.isEnabled) {
    // Disabling events ends a live touch at its next update: handlers still get Up, EndDrag and
    // Exit, but no Click.
    found->second.Release(s_state.isEnabled && touch.phase == TouchPhase::Ended);
    s_state.pointers.erase(found);
  }
}

}  // namespace

bool EventSystem::IsEnabled() { return s_state.isEnabled; }

// Sends nothing by itself; a live pointer is released when its finger is next dispatched.
void EventSystem::SetEnabled(bool isEnabled) { s_state.isEnabled = isEnabled; }

int EventSystem::DragThreshold() { return s_state.dragThreshold; }

void EventSystem::SetDragThreshold(int pixels) { s_state.dragThreshold = pixels; }

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 position) {
  std::vector<Ref<GameObject>> objects;
  for (const GraphicHit& hit : RaycastGraphics(position)) objects.push_back(hit.graphic->GetObject());
  return objects;
}

Ref<GameObject> EventSystem::Raycast(Vec2 position) {
  const std::vector<Ref<GameObject>> objects = RaycastAll(position);
  return objects.empty() ? nullptr : objects.front();
}

Ref<GameObject> EventSystem::FindHandler(const Ref<GameObject>& hit, PointerEventKind kind) {
  for (const Ref<GameObject>& object : RouteFrom(hit)) {
    if (!HandlersOf(*object, kind).empty()) return object;
  }
  return nullptr;
}

bool EventSystem::Send(const Ref<GameObject>& object, PointerEventKind kind, const PointerEvent& event) {
  if (!object) return false;
  // Gathered before the first call runs, so a handler that adds or removes components does not
  // disturb the walk over them.
  const std::vector<Call> calls = HandlersOf(*object, kind);
  for (const Call& call : calls) RunGuarded([&] { call(event); });
  // True means that a handler was found, whatever it did with the event.
  return !calls.empty();
}

void EventSystem::Dispatch(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches) DispatchTouch(touch);
}

// Needs no finger down: it raycasts afresh and answers false when events are disabled or nothing
// on the route scrolls.
bool EventSystem::Scroll(Vec2 position, float notches) {
  if (!s_state.isEnabled) return false;
  const PointerEvent event{.position = position, .hitObject = Raycast(position), .notches = notches};
  return Send(FindHandler(event.hitObject, Kind::Scroll), Kind::Scroll, event);
}

}  // namespace engine
