#pragma once

#include <vector>

namespace engine {

/// A record's JSON array. An absent one reads as empty, and can be told from one that was sent empty.
template <class T>
class Array : public std::vector<T> {
 public:
  Array() = default;
  Array(std::vector<T> items) : std::vector<T>(std::move(items)), m_isPresent(true) {}
  Array(std::initializer_list<T> items) : std::vector<T>(items), m_isPresent(true) {}

  static Array Empty() { return std::vector<T>(); }

  bool IsPresent() const { return m_isPresent || !this->empty(); }
  void SetPresent(bool isPresent) { m_isPresent = isPresent; }

 private:
  bool m_isPresent = false;
};

}  // namespace engine
