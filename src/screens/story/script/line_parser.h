#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace tunora {

/// A compiled pattern of the script language. Patterns are Unicode-aware (`\w` takes every letter) and the line
/// patterns begin with `\G`, so they match only at the scanner's position.
class ScriptPattern {
 public:
  explicit ScriptPattern(std::string_view pattern);
  ~ScriptPattern();

  /// A matcher of this pattern, made once per thread and reused.
  icu::RegexMatcher& Matcher() const;

 private:
  std::unique_ptr<icu::RegexPattern> m_pattern;
};

/// The scanner of one line: a position that successful queries advance.
class LineParser {
 public:
  /// Stores the line and consumes its leading white space.
  explicit LineParser(std::string_view line);

  /// Matches the pattern at the current position; on success the position moves past the match, and `Group` reads
  /// the match's groups until the next query.
  bool Query(const ScriptPattern& regex);
  /// A group of the last successful match, "" when the group took no part.
  std::string Group(int group) const;
  /// The rest of the line from the current position.
  std::string Rest() const;

  static const ScriptPattern& indentPattern();

  /// Searches the whole text for the pattern (not anchored), filling `groups` 1 to `count`.
  static bool Search(const ScriptPattern& regex, std::string_view text, std::string* groups, int count);

 private:
  icu::UnicodeString m_line;
  int32_t m_index = 0;
  icu::RegexMatcher* m_matched = nullptr;
};

}  // namespace tunora
