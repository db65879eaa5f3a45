#pragma once

#include <memory>

#include "engine/core/fwd.h"
#include "engine/core/null_reference.h"

namespace engine {

/// Shared ownership of a record or an asset. Unlike std::shared_ptr, going through an empty one throws.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Shared(std::shared_ptr<U> pointer) : m_pointer(std::move(pointer)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Shared(const Shared<U>& other) : m_pointer(other.Std()) {}

  T* operator->() const {
    if (!m_pointer) ThrowNullReference(typeid(T*));
    return m_pointer.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return m_pointer != nullptr; }

  T* Get() const { return m_pointer.get(); }
  const std::shared_ptr<T>& Std() const { return m_pointer; }
  /// The same object as a U, or none when it is not one.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(m_pointer);
  }

  template <class U>
  bool operator==(const Shared<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(std::nullptr_t) const { return !m_pointer; }

 private:
  std::shared_ptr<T> m_pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The back edge between two records that know each other, which as a Shared would keep both alive for ever.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(const Shared<T>& target) : m_pointer(target.Std()) {}

  Shared<T> Lock() const { return m_pointer.lock(); }

 private:
  std::weak_ptr<T> m_pointer;
};

}  // namespace engine
