#pragma once

#include "engine/core/json.h"
#include "engine/core/record.h"

namespace engine {

/// A handler that a layout gave to a signal: an operation of a component, by name.
struct BoundAction {
  Ref<Component> target;
  std::string action;
  /// When null, the operation gets the signal's own first argument.
  Json argument;
  RECORD_FIELDS(target, action, argument)
};

class SignalBase {
 public:
  const std::vector<BoundAction>& BoundActions() const { return m_boundActions; }

 protected:
  void RunBoundActions(const Json& argument) const;

 private:
  friend const ValueType& detail::SignalValueType();

  std::vector<BoundAction> m_boundActions;
};

/// An event that controls raise. Handlers bound in a layout run first and survive cloning and RemoveAll; handlers
/// added by code do neither.
template <class... Args>
class Signal : public SignalBase {
 public:
  /// The handler, a member function or a lambda, runs only while its owner lives. Returns the id that Remove takes.
  template <class Owner, class Function>
  int Add(Owner&& owner, Function function) {
    return Add(Bind(std::forward<Owner>(owner), std::move(function)));
  }
  int Add(Action<Args...> handler) {
    if (handler) m_handlers.emplace_back(++m_lastId, std::move(handler));
    return m_lastId;
  }
  void Remove(int id) {
    std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAll() { m_handlers.clear(); }

  void Emit(Args... args) const {
    const auto handlers = m_handlers;  // a handler may add or remove handlers
    if (!BoundActions().empty()) RunBoundActions(FirstAsJson(args...));
    for (const auto& entry : handlers) entry.second(args...);
  }

 private:
  static Json FirstAsJson() { return nullptr; }
  template <class First>
  static Json FirstAsJson(const First& first, const auto&...) {
    if constexpr (std::is_arithmetic_v<First> || std::is_same_v<First, std::string> || std::is_same_v<First, Vec2>) {
      return ToJson(first);
    } else {
      return nullptr;
    }
  }

  std::vector<std::pair<int, Action<Args...>>> m_handlers;
  int m_lastId = 0;
};

}  // namespace engine
