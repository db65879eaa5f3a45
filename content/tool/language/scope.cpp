/*
 * Looks up names and works out expressions against a chain of variables. Set links a new variable
 * in front of the shared, unchangeable chain, so a copied Scope costs two pointers and neither
 * copy sees what the other sets later. Evaluate walks a value and hands its texts to EvaluateText,
 * while Turns combines Evaluate and LoopItems to unroll an entry into scopes.
 */
#include "content/tool/language/scope.h"

#include "content/tool/language/expression.h"
#include "content/tool/language/template.h"
#include "content/tool/sources.h"

namespace tunora::content {

// The search runs from the newest variable outwards, so a later Set hides an earlier one of the
// same name, and any variable hides a theme constant.
const Value* Scope::Find(std::string_view name) const {
  for (const Variable* variable = m_innermost.get(); variable; variable = variable->outer.get()) {
    if (variable->name == name) return &variable->value;
  }
  return m_sources->Theme().Find(name);
}

void Scope::Set(std::string name, Value value) {
  m_innermost = std::make_shared<const Variable>(Variable{std::move(name), std::move(value), m_innermost});
}

void Scope::SetAll(const Value& map) {
  for (const auto& [name, value] : map.Members()) Set(name, value);
}

Value Scope::Evaluate(const Value& value) const {
  if (value.IsText()) return EvaluateText(value);
  if (value.IsList()) {
    Value::List items;
    for (const Value& item : value.Items()) items.push_back(Evaluate(item));
    return Value(std::move(items)).At(value.where);
  }
  if (!value.IsMap()) return value;
  Value::Map members;
  for (const auto& [key, member] : value.Members()) {
    const bool isComputed = key.find("{{") != std::string::npos;
    members.push_back({isComputed ? Template(key, member.where).Expand(*this) : key, Evaluate(member)});
  }
  return Value(std::move(members)).At(value.where);
}

Value Scope::EvaluateText(const Value& value) const {
  const std::string text = value.Text();
  // A lone "=" stays a text. The result of an expression keeps its own type, where a "{{ }}" text
  // is joined into a text.
  if (text.size() > 1 && text[0] == '=') return ParseExpression(text.substr(1), value.where)(*this);
  if (text.find("{{") == std::string::npos) return value;
  Value expanded = Value(Template(text, value.where).Expand(*this)).At(value.where);
  if (value.style == Value::Style::TextKey) expanded.style = value.style;
  return expanded;
}

Value::List Scope::LoopItems(const Value& over) const {
  if (over.IsText() && !over.Text().starts_with('=')) {
    const std::string text = over.Text();
    if (text.find("..") != std::string::npos) return ParseExpression(text, over.where)(*this).Items();
    return m_sources->Table(text).Items();
  }
  // A range may also be one item of a list: [1..4, 7].
  Value::List items;
  const Value list = Evaluate(over);
  for (const Value& item : list.Items()) {
    // An unquoted 1..4 arrives from YAML as a plain text, so it is opened up here. A quoted "1..4"
    // stays a single item.
    const bool isRange = item.IsText() && item.style == Value::Style::Plain && item.IsTruthy() &&
                         std::isdigit(static_cast<unsigned char>(item.Text()[0])) &&
                         item.Text().find("..") != std::string::npos;
    std::ranges::copy(isRange ? LoopItems(item) : Value::List{item}, std::back_inserter(items));
  }
  return items;
}

std::vector<Scope> Scope::Turns(const Value& entry) const {
  std::vector<Scope> turns{*this};
  if (!entry.IsMap()) return turns;
  const Value loops = entry.Get("for");
  for (const auto& [name, over] : loops.Members()) {
    // Loops multiply: a over [1, 2] and b over [5, 6] give the turns 1-5, 1-6, 2-5 and 2-6. A
    // later loop is worked out in the outer turn, so it may use the earlier names. An empty list
    // leaves no turns at all.
    std::vector<Scope> inner;
    for (const Scope& outer : turns) {
      for (const Value& item : outer.LoopItems(over)) inner.emplace_back(outer).Set(name, item);
    }
    turns = std::move(inner);
  }
  const Value definitions = entry.Get("let");
  for (Scope& turn : turns) {
    // Setting the definitions one at a time lets each use the loop names and the definitions
    // before it. The `if` comes afterwards because it may test them.
    for (const auto& [name, value] : definitions.Members()) turn.Set(name, turn.Evaluate(value));
  }
  if (const Value* condition = entry.Find("if")) {
    std::erase_if(turns, [&](const Scope& turn) { return !turn.Evaluate(*condition).IsTruthy(); });
  }
  return turns;
}

}  // namespace tunora::content
