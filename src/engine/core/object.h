#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/fwd.h"
#include "engine/core/null_reference.h"

namespace engine {

/// Anything whose end others can notice: the target of a Ref, and the owner of bound callbacks and of tasks.
/// Scene objects and components are Objects; so is any plain class (a proxy, a loader) that derives from it.
class Object {
 public:
  Object() : m_slot(std::make_shared<Object*>(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return *m_slot != nullptr; }

 protected:
  /// Empties every Ref to this object, ahead of the destructor.
  void Expire() { *m_slot = nullptr; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<Object*> m_slot;
};

/// A weak reference to an Object, or to an interface of one. It tests as none once the object is destroyed, and
/// going through it then throws NullReference.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target) {
    if (const Object* object = AsObject(target)) m_slot = object->m_slot;
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : m_target(other.Get()), m_slot(other.m_slot) {}

  T* Get() const { return GetObject() ? m_target : nullptr; }
  Object* GetObject() const { return m_slot ? *m_slot : nullptr; }
  T* operator->() const {
    if (!GetObject()) ThrowNullReference(typeid(T*));
    return m_target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return GetObject() != nullptr; }

  /// The same object as a U, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return GetObject() == other.GetObject();
  }
  bool operator==(const Object* other) const { return GetObject() == other; }

 private:
  template <class>
  friend class Ref;

  static const Object* AsObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  T* m_target = nullptr;
  std::shared_ptr<Object*> m_slot;
};

/// A callback that does nothing once its owner is gone. Made by Bind.
template <class Owner, class Function>
struct Bound {
  Ref<Owner> owner;
  mutable Function function;

  template <class... Args>
    requires std::is_member_function_pointer_v<Function> && std::is_invocable_v<Function&, Owner*, Args...>
  void operator()(Args&&... args) const {
    if (Owner* target = owner.Get()) (target->*function)(std::forward<Args>(args)...);
  }

  template <class... Args>
    requires(!std::is_member_function_pointer_v<Function>) && std::is_invocable_v<Function&, Args...>
  void operator()(Args&&... args) const {
    if (owner) function(std::forward<Args>(args)...);
  }
};

/// The form of every callback that may outlive the frame:
///   m_dialog->Open(Bind(this, &PresentBoxPage::OnReceived));
///   proxy.Request(Bind(this, [this](int count) { Show(count); }));
template <class Owner, class Function>
Bound<Owner, Function> Bind(Ref<Owner> owner, Function function) {
  return {std::move(owner), std::move(function)};
}

template <class Owner, class Function>
Bound<Owner, Function> Bind(Owner* owner, Function function) {
  return {owner, std::move(function)};
}

}  // namespace engine
