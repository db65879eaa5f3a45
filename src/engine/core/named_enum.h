#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"

/// Declares an enum class whose members are known by name at run time:
///   NAMED_ENUM(SceneName, Invalid = -1, Start, GameBoot);
/// A value is a decimal number or an earlier member. Inside a class use NESTED_NAMED_ENUM.
#define NAMED_ENUM(Name, ...)                                                       \
  enum class Name { __VA_ARGS__ };                                                  \
  [[maybe_unused]] constexpr const char* EnumMembers(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define NESTED_NAMED_ENUM(Name, ...)                                      \
  enum class Name { __VA_ARGS__ };                                        \
  friend constexpr const char* EnumMembers(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumMembers(value); };

class EnumTable {
 public:
  struct Member {
    std::string name;
    int value;
  };

  /// Takes the text between the braces of the declaration.
  explicit EnumTable(std::string_view declaration);

  const std::vector<Member>& Members() const { return m_members; }
  std::optional<int> ValueOf(std::string_view name) const;
  /// The first member with that value, or the number itself when there is none.
  std::string NameOf(int value) const;

 private:
  std::vector<Member> m_members;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(EnumMembers(E{}));
  return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

/// Case-sensitive.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Member& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

/// Splits the text of a macro's argument list at its commas and trims each item.
std::vector<std::string_view> SplitMacroArguments(std::string_view list);

}  // namespace engine
