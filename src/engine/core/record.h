#pragma once

#include "engine/core/value_type.h"

/// Names a plain record's fields, once, for JSON, SQL columns, CSV and deep copy:
///   struct RankingVO {
///     std::string name;
///     int rank = 0;
///     Shared<UserVO> user;
///     RECORD_FIELDS(name, rank, user)
///   };
/// A key that is a C++ keyword takes a trailing underscore (friend_). Being a template, the list costs nothing in
/// files that only pass the record around.
#define RECORD_FIELDS(...)                                \
  template <class Visitor>                                \
  void VisitFields(Visitor& visitFields) const {          \
    visitFields(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

#define DERIVED_RECORD_FIELDS(Base, ...)                  \
  template <class Visitor>                                \
  void VisitFields(Visitor& visitFields) const {          \
    Base::VisitFields(visitFields);                       \
    visitFields(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

namespace engine {

/// A copy that shares no nested record with the original.
template <class T>
T DeepCopy(const T& original) {
  T copy{};
  CopyValue(ValueTypeOf<T>(), &original, &copy);
  return copy;
}

}  // namespace engine
