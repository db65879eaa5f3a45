#pragma once

#include "content/tool/value.h"

namespace tunora::content {

class Sources;

/// The names that expressions see: variables, then the theme's constants. Copies are cheap and independent.
class Scope {
 public:
  explicit Scope(Sources& sources) : m_sources(&sources) {}

  Sources& GetSources() const { return *m_sources; }
  const Value* Find(std::string_view name) const;
  void Set(std::string name, Value value);
  void SetAll(const Value& map);

  /// Works out each "=expression" and "{{ }}" in the value, at any depth and in keys too.
  Value Evaluate(const Value& value) const;
  /// One scope for each turn of the entry's `for` that passes its `if`, with its `let` set.
  std::vector<Scope> Turns(const Value& entry) const;

 private:
  struct Variable {
    std::string name;
    Value value;
    std::shared_ptr<const Variable> outer;
  };

  Value EvaluateText(const Value& value) const;
  Value::List LoopItems(const Value& over) const;

  Sources* m_sources;
  std::shared_ptr<const Variable> m_innermost;
};

}  // namespace tunora::content
