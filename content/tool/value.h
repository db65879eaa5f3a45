#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/json.h"

namespace tunora::content {

/// A place in a source file.
struct Location {
  /// From the root of the project. The text lives as long as the program: see InternPath.
  std::string_view file;
  int line = 0;
};

std::string_view InternPath(const std::string& path);

/// A fault in the sources. Its message begins with "file:line: ".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Location& where, std::string_view message);
};

/// A YAML value or the result of an expression, which knows where it was written. Copies are cheap.
class Value {
 public:
  struct Member;
  using List = std::vector<Value>;
  using Map = std::vector<Member>;

  /// How a text was written.
  enum class Style { Plain, Quoted, TextKey };

  Value() = default;
  Value(bool value) : m_data(value) {}
  Value(int value) : m_data(static_cast<double>(value)) {}
  Value(double value) : m_data(value) {}
  Value(std::string value) : m_data(std::move(value)) {}
  Value(const char* value) : m_data(std::string(value)) {}
  Value(List items);
  Value(Map members);

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_data); }
  bool IsBool() const { return std::holds_alternative<bool>(m_data); }
  bool IsNumber() const { return std::holds_alternative<double>(m_data); }
  bool IsText() const { return std::holds_alternative<std::string>(m_data); }
  bool IsList() const { return std::holds_alternative<std::shared_ptr<const List>>(m_data); }
  bool IsMap() const { return std::holds_alternative<std::shared_ptr<const Map>>(m_data); }

  // Each of these throws a SourceError when the value is of another kind. Null is an empty list and an empty map.
  bool Bool() const;
  double Number() const;
  int Int() const;
  /// Of any scalar; null is "".
  std::string Text() const;
  const List& Items() const;
  const Map& Members() const;
  /// For a key that takes one value or a list of them.
  List AsList() const;

  const Value* Find(std::string_view key) const;
  /// Fails when the key is missing.
  const Value& operator[](std::string_view key) const;
  Value Get(std::string_view key) const { return Get(key, Value()); }
  Value Get(std::string_view key, const Value& fallback) const;
  /// Fails on any other key.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// False for null, false, 0 and what is empty.
  bool IsTruthy() const;
  bool operator==(const Value& other) const;
  Json ToJson() const;

  /// The same value, as if written there.
  Value At(const Location& place) const;
  [[noreturn]] void Fail(std::string_view message) const;

  Location where;
  Style style = Style::Plain;
  /// For a "$Name" or an action in a layout: the node that it was written on, once that is known.
  int origin = -1;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>, std::shared_ptr<const Map>>
      m_data;
};

struct Value::Member {
  std::string key;
  Value value;
};

}  // namespace tunora::content
