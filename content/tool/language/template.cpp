/*
 * Turns a template text into nested closures once, so that expanding it only runs them.
 * TemplateParser reads statements recursively, and a tag that opens nothing ends the current block
 * and waits in m_closer for the caller that knows whether it fits. The closures outlive the
 * parser, so they own copies of their texts, locations and expressions. At run time they share one
 * Scope by reference, except that loop turns and includes work on copies.
 */
#include "content/tool/language/template.h"

#include "content/tool/language/expression.h"
#include "content/tool/sources.h"

namespace tunora::content {
namespace {

// Counted when the template runs, not when it is parsed, so a template may include itself as long
// as an `if` stops it in time.
constexpr int MAX_INCLUDE_DEPTH = 32;

using Statement = Template::Statement;
using Assignments = std::vector<std::pair<std::string, Expression>>;

/// So that a part can be a whole SVG file, which can be looked at by itself.
std::string_view WithoutSvgWrapper(std::string_view text) {
  // Only an opening tag with "xmlns" counts as the wrapper; a nested <svg> without it is kept
  // whole. What stands before the wrapper, such as an XML declaration, and after the last </svg>
  // is dropped with it.
  const size_t start = text.find("<svg");
  const size_t end = text.rfind("</svg>");
  if (start == std::string_view::npos || end == std::string_view::npos) return text;
  const size_t content = text.find('>', start) + 1;
  const bool isWrapper = text.substr(start, content - start).find("xmlns") != std::string_view::npos;
  return isWrapper && content <= end ? text.substr(content, end - content) : text;
}

Assignments ReadAssignments(ExpressionParser& tag) {
  Assignments assignments;
  do {
    std::string name = tag.ReadName();
    tag.Expect("=");
    assignments.emplace_back(std::move(name), tag.ReadExpression());
  } while (tag.Take(","));
  return assignments;
}

}  // namespace

class TemplateParser {
 public:
  TemplateParser(std::string_view text, const Location& start) : m_rest(text), m_where(start) {}

  Statement ReadAll() {
    Statement body = ReadBlock();
    // ReadBlock also stops at a closing tag, so one still waiting here has no opening tag.
    if (m_closer) throw SourceError(m_where, "this tag closes nothing");
    return body;
  }

 private:
  /// Reads up to the end, or an elif, else or end tag, which is left in m_closer.
  Statement ReadBlock() {
    std::vector<Statement> statements;
    // After an "else" its own tag is still in m_closer, and without this reset the loop below
    // would stop before reading anything.
    m_closer.reset();
    while (!m_rest.empty() && !m_closer) {
      if (Statement statement = ReadStatement()) statements.push_back(std::move(statement));
    }
    return [statements = std::move(statements)](Scope& scope, std::string& output, int depth) {
      for (const Statement& statement : statements) statement(scope, output, depth);
    };
  }

  Statement ReadStatement() {
    if (m_rest.starts_with("{%")) return ReadTag();
    if (m_rest.starts_with("{{")) {
      // Copied before the tag is taken, because Take moves m_where past any line breaks inside it.
      const Location where = m_where;
      return [value = ParseExpression(TakeUpTo("}}"), where), where](Scope& scope, std::string& output, int) {
        output += value(scope).At(where).Text();
      };
    }
    // A single brace is ordinary text: "a{b}{{c}}" yields "a{b}" here and leaves "{{c}}" for the
    // next call. A brace at the very end is text too. The text is never empty when this runs, so
    // size() - 1 cannot wrap round.
    size_t end = m_rest.find('{');
    while (end < m_rest.size() - 1 && m_rest[end + 1] != '{' && m_rest[end + 1] != '%') end = m_rest.find('{', end + 1);
    if (end >= m_rest.size() - 1) end = m_rest.size();
    return [text = std::string(Take(end))](Scope&, std::string& output, int) { output += text; };
  }

  Statement ReadTag() {
    const Location where = m_where;
    ExpressionParser tag(TakeUpTo("%}"), where);
    if (tag.Take("if")) return ReadIf(tag, where);
    if (tag.Take("for")) return ReadFor(tag, where);
    if (tag.Take("include")) return ReadInclude(tag, where);
    if (!tag.Take("set")) {
      // Unknown tags land here as well, and are refused by Close or ReadAll. The empty statement
      // tells ReadBlock to add nothing.
      m_closer = tag;
      return nullptr;
    }
    const Assignments assignments = ReadAssignments(tag);
    tag.ExpectEnd();
    return [assignments](Scope& scope, std::string&, int) {
      // Writes to the scope of the running block, so later statements see the new value, even when
      // the tag stands inside an `if`. Inside a `for` it is lost with the turn.
      for (const auto& [name, value] : assignments) scope.Set(name, value(scope));
    };
  }

  // The tag is taken by value: for an elif it comes from m_closer, which the ReadBlock below
  // resets.
  Statement ReadIf(ExpressionParser tag, const Location& where) {
    const Expression condition = tag.ReadExpression();
    tag.ExpectEnd();
    const Statement whenTrue = ReadBlock();
    Statement otherwise;
    if (m_closer && m_closer->Take("elif")) {
      // An elif becomes an `if` inside the else branch. The innermost call closes the one shared
      // end tag, so this level must not call Close.
      otherwise = ReadIf(*m_closer, where);
    } else {
      if (m_closer && m_closer->Take("else")) otherwise = ReadBlock();
      Close("endif", where);
    }
    return [condition, whenTrue, otherwise](Scope& scope, std::string& output, int depth) {
      const Statement& branch = condition(scope).IsTruthy() ? whenTrue : otherwise;
      if (branch) branch(scope, output, depth);
    };
  }

  Statement ReadFor(ExpressionParser& tag, const Location& where) {
    const std::string itemName = tag.ReadName();
    const std::string indexName = tag.Take(",") ? tag.ReadName() : "";
    tag.Expect("in");
    const Expression over = tag.ReadExpression();
    tag.ExpectEnd();
    const Statement body = ReadBlock();
    Close("endfor", where);
    return [=](Scope& scope, std::string& output, int depth) {
      const Value items = over(scope).At(where);
      for (int index = 0; const Value& item : items.Items()) {
        // A fresh copy for the turn keeps its variables from reaching the next turn or the text
        // after the loop.
        Scope turn = scope;
        turn.Set(itemName, item);
        if (!indexName.empty()) turn.Set(indexName, index++);
        body(turn, output, depth);
      }
    };
  }

  static Statement ReadInclude(ExpressionParser& tag, const Location& where) {
    const Expression name = tag.ReadExpression();
    const Assignments arguments = tag.Take(",") ? ReadAssignments(tag) : Assignments();
    tag.ExpectEnd();
    return [=](Scope& scope, std::string& output, int depth) {
      if (depth > MAX_INCLUDE_DEPTH) throw SourceError(where, "the includes go round in a ring");
      Scope inner = scope;
      // Arguments are worked out in the caller's scope, not in `inner`, so "a = b, b = a" swaps
      // the two. The included template also sees the caller's other variables.
      for (const auto& [key, value] : arguments) inner.Set(key, value(scope));
      Sources& sources = scope.GetSources();
      std::string included;
      // Runs the body directly because Expand would start again at depth 0. The output is gathered
      // separately so that the wrapper can be cut off it.
      sources.ReadTemplate(sources.Locate(name(scope).Text(), where)).m_body(inner, included, depth + 1);
      output += WithoutSvgWrapper(included);
    };
  }

  void Close(std::string_view longForm, const Location& opening) {
    if (!m_closer) throw SourceError(opening, "this tag has no {% end %}");
    if (!m_closer->Take(longForm)) m_closer->Expect("end");
    // Lets the enclosing ReadBlock, which stops while a closer waits, go on reading.
    m_closer.reset();
  }

  /// Takes a whole tag and returns what is between its brackets.
  std::string_view TakeUpTo(std::string_view closing) {
    const size_t end = m_rest.find(closing, 2);
    if (end == std::string_view::npos) throw SourceError(m_where, fmt::format("'{}' is missing", closing));
    // For "{{ a }}b", `end` is 5: seven characters are taken and the three between the brackets, "
    // a ", are returned.
    return Take(end + 2).substr(2, end - 2);
  }

  std::string_view Take(size_t length) {
    const std::string_view taken = m_rest.substr(0, length);
    m_rest.remove_prefix(taken.size());
    m_where.line += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  std::string_view m_rest;
  Location m_where;
  std::optional<ExpressionParser> m_closer;
};

Template::Template(std::string_view text, const Location& start) : m_body(TemplateParser(text, start).ReadAll()) {}

std::string Template::Expand(Scope scope) const {
  std::string output;
  m_body(scope, output, 0);
  return output;
}

}  // namespace tunora::content
