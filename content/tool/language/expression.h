#pragma once

#include "content/tool/language/scope.h"

namespace tunora::content {

using Expression = std::function<Value(const Scope&)>;

/// Reads expressions and the words between them from a text. Faults are reported at `where`.
class ExpressionParser {
 public:
  ExpressionParser(std::string_view text, const Location& where) : m_text(text), m_rest(text), m_where(where) {}

  Expression ReadExpression();
  std::string ReadName();
  /// Takes the symbol or the word when it comes next.
  bool Take(std::string_view token);
  void Expect(std::string_view token);
  void ExpectEnd();

 private:
  Expression ReadBinary(size_t level);
  Expression ReadUnary();
  Expression ReadPostfix(Expression operand);
  Expression ReadPrimary();
  Expression ReadNumber();
  Expression ReadText();
  Expression ReadCall(const std::string& name);
  std::vector<Expression> ReadList(std::string_view closer);
  char Peek();
  [[noreturn]] void Fail(std::string_view message) const;

  std::string_view m_text;
  std::string_view m_rest;
  Location m_where;
};

Expression ParseExpression(std::string_view text, const Location& where);

}  // namespace tunora::content
