#pragma once

#include <any>
#include <span>
#include <type_traits>
#include <typeindex>

#include "engine/core/object.h"
#include "engine/core/shared.h"

namespace tunora {

/// One argument of a view event, without its type. A view (a pointer or a Ref) can be taken out as a Ref of any class
/// that it is, a record as a Shared of its class or a base, none as either; anything else only as its own type.
class ViewEventArgument {
 public:
  ViewEventArgument(std::nullptr_t) {}
  ViewEventArgument(const char* text) : m_value(std::string(text)) {}
  template <std::derived_from<Object> T>
  ViewEventArgument(T* object) : m_value(Ref<Object>(object)) {}
  template <class T>
  ViewEventArgument(Ref<T> object) : m_value(Ref<Object>(object.GetObject())) {}
  template <class T>
  ViewEventArgument(Shared<T> record) {
    if (record) m_value = Record{record.Std(), &typeid(T), [](void* pointer) { throw static_cast<T*>(pointer); }};
  }
  template <class T>
  ViewEventArgument(T value) : m_value(std::move(value)) {}

  /// Throws std::logic_error when the view and the page disagree about the type.
  template <class T>
  T As() const {
    return Convert(std::type_identity<T>());
  }

 private:
  struct Record {
    std::shared_ptr<void> pointer;
    const std::type_info* type;
    /// Catching what this throws is the one way to convert an untyped pointer to a base class.
    void (*throwTyped)(void*);
  };

  template <class T>
  T Convert(std::type_identity<T>) const {
    if (const T* value = std::any_cast<T>(&m_value)) return *value;
    ThrowBadConversion(typeid(T));
  }

  template <class T>
  Ref<T> Convert(std::type_identity<Ref<T>>) const {
    if (!m_value.has_value()) return nullptr;
    const auto* object = std::any_cast<Ref<Object>>(&m_value);
    if (!object || (*object && !object->As<T>())) ThrowBadConversion(typeid(T));
    return object->As<T>();
  }

  template <class T>
  Shared<T> Convert(std::type_identity<Shared<T>>) const {
    if (!m_value.has_value()) return nullptr;
    const auto record = As<Record>();
    if (*record.type == typeid(T)) return std::static_pointer_cast<T>(record.pointer);
    try {
      record.throwTyped(record.pointer.get());
    } catch (T* base) {
      return std::shared_ptr<T>(record.pointer, base);
    } catch (void*) {  // NOLINT(bugprone-empty-catch): it is not a T, which the throw below says
    }
    ThrowBadConversion(typeid(T));
  }

  [[noreturn]] static void ThrowBadConversion(const std::type_info& wanted) {
    throw std::logic_error("A view event's argument is no " + TypeName(wanted));
  }

  std::any m_value;
};

using ViewEventArguments = std::span<const ViewEventArgument>;

namespace view_event_detail {

template <class Sent, class Taken>
inline constexpr bool TAKES = std::is_same_v<Sent, Taken>;
/// A view or a record may be taken as one of its bases.
template <class Sent, class Taken>
inline constexpr bool TAKES<Ref<Sent>, Ref<Taken>> = std::is_convertible_v<Sent*, Taken*>;
template <class Sent, class Taken>
inline constexpr bool TAKES<Shared<Sent>, Shared<Taken>> = std::is_convertible_v<Sent*, Taken*>;

template <class T>
inline constexpr bool IS_REF = false;
template <class T>
inline constexpr bool IS_REF<Ref<T>> = true;

}  // namespace view_event_detail

/// A view event, declared once in its feature's events header with the types of its arguments, which are sent and
/// taken as they are (a view or a record may be taken as one of its bases):
///   inline constexpr ViewEvent<int, std::string> Picked{"Picked"};
/// Dispatching it, or handling it, with another number of arguments or other types does not compile. An event
/// declared with no arguments carries the view that sent it, which a handler may take or leave.
template <class... Args>
struct ViewEvent {
  static_assert(sizeof...(Args) <= 3, "a view event has at most three arguments");
  static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                "a view event's arguments are declared as values, not references");

  /// Whether a handler with these parameters takes the event's arguments.
  template <class... Parameters>
  static constexpr bool IsTakenBy() {
    using namespace view_event_detail;
    if constexpr (sizeof...(Args) == 0) {
      if constexpr (sizeof...(Parameters) == 0) {
        return true;
      } else if constexpr (sizeof...(Parameters) == 1) {
        return (IS_REF<std::remove_cvref_t<Parameters>> && ...);
      } else {
        return false;
      }
    } else if constexpr (sizeof...(Args) != sizeof...(Parameters)) {
      return false;
    } else {
      return (TAKES<Args, std::remove_cvref_t<Parameters>> && ...);
    }
  }

  /// What a handler is found by: the name and the declared types, so that two declarations that share a name but
  /// not their arguments never reach each other's handlers.
  static std::type_index Types() { return typeid(ViewEvent); }

  const char* name;
};

/// An event as it travels: its name, the types of its declaration and its arguments, of which there are one, two or
/// three (an event declared with none carries the view that sent it).
struct RaisedViewEvent {
  const std::string& name;
  std::type_index types;
  ViewEventArguments arguments;
};

/// Receives the view events that are raised below its object.
class IViewEventListener {
 public:
  virtual ~IViewEventListener() = default;
  /// Returns whether this listener or one above it handled the event.
  virtual bool OnViewEvent(const RaisedViewEvent& event) = 0;
};

}  // namespace tunora
