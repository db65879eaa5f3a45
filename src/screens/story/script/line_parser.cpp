/*
 * Runs the script language's patterns over text with ICU. A pattern is compiled once and has one
 * matcher per thread, which all parsers on that thread share. Query points the matcher at its line
 * and moves the position past a match, and Group then reads from the same matcher, so groups must
 * be read before that pattern is used again, even by another parser or by Search.
 */
#include "screens/story/script/line_parser.h"

#include <stdexcept>
#include <unordered_map>

namespace tunora {

ScriptPattern::ScriptPattern(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError error;
  m_pattern.reset(icu::RegexPattern::compile(
      icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))), 0, error,
      status));
  if (U_FAILURE(status)) throw std::logic_error("bad script pattern: " + std::string(pattern));
}

ScriptPattern::~ScriptPattern() = default;

icu::RegexMatcher& ScriptPattern::Matcher() const {
  // ICU lets threads share a compiled pattern, but a matcher holds match state, so each thread
  // keeps its own. The key is the pattern's address, which suits patterns that are function-local
  // statics.
  thread_local std::unordered_map<const ScriptPattern*, std::unique_ptr<icu::RegexMatcher>> matchers;
  std::unique_ptr<icu::RegexMatcher>& matcher = matchers[this];
  if (!matcher) {
    UErrorCode status = U_ZERO_ERROR;
    matcher.reset(m_pattern->matcher(status));
    if (U_FAILURE(status)) throw std::runtime_error("no matcher for a script pattern");
  }
  return *matcher;
}

const ScriptPattern& LineParser::indentPattern() {
  static const ScriptPattern pattern("^\\s*");
  return pattern;
}

LineParser::LineParser(std::string_view line)
    : m_line(icu::UnicodeString::fromUTF8(icu::StringPiece(line.data(), static_cast<int32_t>(line.size())))) {
  Query(indentPattern());
}

bool LineParser::Query(const ScriptPattern& regex) {
  icu::RegexMatcher& matcher = regex.Matcher();
  UErrorCode status = U_ZERO_ERROR;
  // The matcher may still hold another line, so it is reset first; a reset after the region call
  // would clear the region. The region is what makes \G match at m_index.
  matcher.reset(m_line);
  matcher.region(m_index, m_line.length(), status);
  if (U_FAILURE(status) || !matcher.lookingAt(status) || U_FAILURE(status)) {
    m_matched = nullptr;
    return false;
  }
  m_index = matcher.end(status);
  m_matched = &matcher;
  return true;
}

std::string LineParser::Group(int group) const {
  std::string text;
  if (!m_matched) return text;
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString part = m_matched->group(group, status);
  if (U_SUCCESS(status)) part.toUTF8String(text);
  return text;
}

std::string LineParser::Rest() const {
  std::string text;
  m_line.tempSubString(m_index).toUTF8String(text);
  return text;
}

bool LineParser::Search(const ScriptPattern& regex, std::string_view text, std::string* groups, int count) {
  const icu::UnicodeString input =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  icu::RegexMatcher& matcher = regex.Matcher();
  UErrorCode status = U_ZERO_ERROR;
  matcher.reset(input);
  const bool found = matcher.find(status) && U_SUCCESS(status);
  // The groups are copied out before the return because the matcher refers to the local input.
  // Without a match they all come back empty.
  for (int i = 0; i < count; ++i) {
    groups[i].clear();
    if (!found) continue;
    const icu::UnicodeString part = matcher.group(i + 1, status);
    if (U_SUCCESS(status)) part.toUTF8String(groups[i]);
  }
  return found;
}

}  // namespace tunora
