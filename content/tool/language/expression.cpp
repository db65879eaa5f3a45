/*
 * Turns expression text into nested closures that are evaluated later against a Scope.
 * ReadExpression descends through ReadBinary, one level of precedence at a time, to ReadUnary,
 * ReadPostfix and ReadPrimary, and wraps what comes back. The readers share `m_rest`, the unread
 * text, and shorten it from the front. Closures copy what they need from the text, so an
 * Expression may outlive it. Syntax faults and unknown functions surface while parsing, unknown
 * names only on evaluation.
 */
#include "content/tool/language/expression.h"

#include <charconv>

#include "content/tool/language/functions.h"

namespace tunora::content {
namespace {

/// A name that nothing defines: a fault, except on the left of "??".
class UnknownName : public SourceError {
 public:
  using SourceError::SourceError;
};

/// From the loosest binding to the tightest.
const std::vector<std::vector<std::string_view>> OPERATORS = {
    {"??"}, {"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">"}, {".."}, {"+", "-"}, {"*", "/", "%"}};
// Index of the comparison row above, where `not` is read; it must follow when rows are added
// before it.
constexpr size_t COMPARISON_LEVEL = 3;

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// Both ends count: 1..3 gives 1, 2, 3, while 3..1 gives an empty list. The 64-bit counter lets the
// loop end even if `last` is the largest int.
Value Range(int first, int last) {
  Value::List items;
  for (int64_t n = first; n <= last; ++n) items.emplace_back(static_cast<int>(n));
  return items;
}

Value Add(const Value& a, const Value& b) {
  if (a.IsText() || b.IsText()) return a.Text() + b.Text();
  if (!a.IsList()) return a.Number() + b.Number();
  Value::List items = a.Items();
  std::ranges::copy(b.Items(), std::back_inserter(items));
  return items;
}

Value Apply(std::string_view op, const Value& a, const Value& b) {
  if (op == "==") return a == b;
  if (op == "!=") return !(a == b);
  if (op == "+") return Add(a, b);
  if (op == "..") return Range(a.Int(), b.Int());
  const double x = a.Number();
  const double y = b.Number();
  if (op == "<") return x < y;
  if (op == ">") return x > y;
  if (op == "<=") return x <= y;
  if (op == ">=") return x >= y;
  if (op == "-") return x - y;
  if (op == "*") return x * y;
  if (y == 0) b.Fail("division by zero");
  // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1 / 3) = 2.
  return op == "/" ? x / y : x - y * std::floor(x / y);
}

// Only an unknown name turns into null, wherever it stands in the operand; other faults pass
// through.
Value ValueOrNull(const Expression& expression, const Scope& scope) {
  try {
    return expression(scope);
  } catch (const UnknownName&) {
    return {};
  }
}

// The closure keeps `op` as a view, so it must point to a string that stays alive, like the
// literals in OPERATORS.
Expression Combine(std::string_view op, Expression left, Expression right, Location where) {
  return [op, left = std::move(left), right = std::move(right), where](const Scope& scope) {
    const Value a = op == "??" ? ValueOrNull(left, scope) : left(scope);
    if (op == "??") return a.IsNull() ? right(scope) : a;
    if (op == "or") return a.IsTruthy() ? a : right(scope);
    if (op == "and") return a.IsTruthy() ? right(scope) : a;
    return Apply(op, a.At(where), right(scope).At(where)).At(where);
  };
}

/// A missing member is null, since the rows of a table leave out what has its default.
Value Select(const Value& from, const Value& key) {
  if (!from.IsList()) return from.Get(key.Text());
  // A negative key becomes a huge unsigned index, so the one bounds check also turns -1 into null.
  const auto index = static_cast<size_t>(key.Int());
  return index < from.Items().size() ? from.Items()[index] : Value().At(key.where);
}

Value::List EvaluateAll(const std::vector<Expression>& expressions, const Scope& scope) {
  Value::List values;
  for (const Expression& expression : expressions) values.push_back(expression(scope));
  return values;
}

Expression Constant(Value value) {
  return [value = std::move(value)](const Scope&) { return value; };
}

}  // namespace

Expression ParseExpression(std::string_view text, const Location& where) {
  ExpressionParser parser(text, where);
  Expression expression = parser.ReadExpression();
  parser.ExpectEnd();
  return expression;
}

Expression ExpressionParser::ReadExpression() {
  Expression condition = ReadBinary(0);
  if (!Take("?")) return condition;
  Expression whenTrue = ReadExpression();
  Expect(":");
  return [condition, whenTrue, whenFalse = ReadExpression()](const Scope& scope) {
    return condition(scope).IsTruthy() ? whenTrue(scope) : whenFalse(scope);
  };
}

Expression ExpressionParser::ReadBinary(size_t level) {
  if (level == OPERATORS.size()) return ReadUnary();
  // The operand is read at this same level, so `not a == b and c` means `(not (a == b)) and c`.
  if (level == COMPARISON_LEVEL && Take("not")) {
    return [operand = ReadBinary(level), where = m_where](const Scope& scope) {
      return Value(!operand(scope).IsTruthy()).At(where);
    };
  }
  Expression left = ReadBinary(level + 1);
  while (true) {
    // Take consumes the token it matches, and the search stops there. It matches prefixes, so `<=`
    // has to stand before `<` in its row.
    const auto op = std::ranges::find_if(OPERATORS[level], [this](std::string_view token) { return Take(token); });
    if (op == OPERATORS[level].end()) return left;
    // Folding into `left` groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
    left = Combine(*op, std::move(left), ReadBinary(level + 1), m_where);
  }
}

Expression ExpressionParser::ReadUnary() {
  if (Take("-")) return Combine("-", Constant(0), ReadUnary(), m_where);
  return ReadPostfix(ReadPrimary());
}

Expression ExpressionParser::ReadPostfix(Expression operand) {
  Expression key;
  // Even when it fails, this Take skips blanks, which the test for ".." below relies on to leave
  // the range in `a .. b` alone.
  if (Take("[")) {
    key = ReadExpression();
    Expect("]");
  } else if (!m_rest.starts_with("..") && Take(".")) {
    key = Constant(ReadName());
  } else {
    return operand;
  }
  return ReadPostfix([operand = std::move(operand), key, where = m_where](const Scope& scope) {
    return Select(operand(scope).At(where), key(scope).At(where));
  });
}

Expression ExpressionParser::ReadPrimary() {
  if (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') return ReadNumber();
  if (Peek() == '\'' || Peek() == '"') return ReadText();
  if (Take("(")) {
    Expression inner = ReadExpression();
    Expect(")");
    return inner;
  }
  if (Take("[")) {
    return [items = ReadList("]"), where = m_where](const Scope& scope) {
      return Value(EvaluateAll(items, scope)).At(where);
    };
  }
  const std::string name = ReadName();
  if (name == "true" || name == "false") return Constant(Value(name == "true").At(m_where));
  if (name == "null") return Constant(Value().At(m_where));
  if (Take("(")) return ReadCall(name);
  // The lookup waits for evaluation, so an unknown name in a branch that isn't chosen raises
  // nothing.
  return [name, where = m_where](const Scope& scope) {
    const Value* value = scope.Find(name);
    if (!value) throw UnknownName(where, fmt::format("unknown name '{}'", name));
    return value->where.file.empty() ? value->At(where) : *value;
  };
}

Expression ExpressionParser::ReadNumber() {
  // Without the cut, from_chars would read the first dot of 1..3 as a decimal point; now it takes
  // 1 and leaves ..3.
  const std::string_view digits = m_rest.substr(0, m_rest.find(".."));
  double number = 0;
  const auto result = std::from_chars(digits.begin(), digits.end(), number);
  if (result.ec != std::errc()) Fail("expected a number");
  m_rest.remove_prefix(result.ptr - digits.begin());
  return Constant(Value(number).At(m_where));
}

Expression ExpressionParser::ReadText() {
  // The sign that opened the text closes it, and there are no escapes: a text containing one kind
  // of quote needs the other around it.
  const size_t end = m_rest.find(m_rest[0], 1);
  if (end == std::string_view::npos) Fail("a text lacks its closing quote");
  const std::string text(m_rest.substr(1, end - 1));
  m_rest.remove_prefix(end + 1);
  return Constant(Value(text).At(m_where));
}

Expression ExpressionParser::ReadCall(const std::string& name) {
  const Function* function = FindFunction(name);
  if (!function) Fail(fmt::format("unknown function '{}'", name));
  const std::vector<Expression> arguments = ReadList(")");
  if (arguments.size() < function->leastArguments) Fail(fmt::format("too few arguments for '{}'", name));
  return [function, arguments, where = m_where](const Scope& scope) {
    Value::List values = EvaluateAll(arguments, scope);
    // A fault that a function reports on an argument thus points to the call.
    for (Value& value : values) value.where = where;
    return function->call(values, scope.GetSources()).At(where);
  };
}

// Expects the opening bracket to be taken already. An empty list is fine, but a comma must be
// followed by an expression.
std::vector<Expression> ExpressionParser::ReadList(std::string_view closer) {
  std::vector<Expression> items;
  while (!Take(closer)) {
    if (!items.empty()) Expect(",");
    items.push_back(ReadExpression());
  }
  return items;
}

std::string ExpressionParser::ReadName() {
  if (!IsNameLetter(Peek())) Fail("expected a name or a value");
  const std::string name(m_rest.begin(), std::ranges::find_if_not(m_rest, &IsNameLetter));
  m_rest.remove_prefix(name.size());
  return name;
}

bool ExpressionParser::Take(std::string_view token) {
  if (Peek() != token[0] || !m_rest.starts_with(token)) return false;
  // Keeps the word `or` from being cut out of a name such as `order`; symbols need no such check.
  const bool isCutWord = IsNameLetter(token[0]) && m_rest.size() > token.size() && IsNameLetter(m_rest[token.size()]);
  if (!isCutWord) m_rest.remove_prefix(token.size());
  return !isCutWord;
}

void ExpressionParser::Expect(std::string_view token) {
  if (!Take(token)) Fail(fmt::format("expected '{}'", token));
}

void ExpressionParser::ExpectEnd() {
  if (Peek() != '\0') Fail(fmt::format("unexpected '{}'", m_rest));
}

char ExpressionParser::Peek() {
  while (!m_rest.empty() && std::isspace(static_cast<unsigned char>(m_rest[0]))) m_rest.remove_prefix(1);
  return m_rest.empty() ? '\0' : m_rest[0];
}

void ExpressionParser::Fail(std::string_view message) const {
  throw SourceError(m_where, fmt::format("{} in \"{}\"", message, m_text));
}

}  // namespace tunora::content
