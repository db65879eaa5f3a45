/*
 * Cleans script lines, picks quoted fields out of them and prepares text for display.
 * `ExtractFromQuotation` relies on `ParseQuotationText` and falls back to the plain value when
 * that fails. `FormatText` passes its input through variable replacement and then tag replacement.
 * Only the variable step reaches outside its arguments, to the variables of the running scene
 * through `ScriptHost`.
 */
#include "screens/story/script/text_formatter.h"

#include <vector>

#include "engine/format/strings.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_host.h"

namespace tunora {

std::string TextFormatter::FormatLine(std::string_view wholeLine) {
  size_t cut = std::string_view::npos;
  // Scans from the end and stops at the first character that is neither a blank nor a semicolon.
  // "a;b ;; " is cut at the first of the two closing semicolons and gives "a;b ", with the inner
  // semicolon and the blank kept.
  for (size_t i = wholeLine.size(); i > 0; --i) {
    const char c = wholeLine[i - 1];
    if (c == ';') {
      cut = i - 1;
    } else if (c != ' ') {
      break;
    }
  }
  return std::string(cut == std::string_view::npos ? wholeLine : wholeLine.substr(0, cut));
}

std::string TextFormatter::RemoveSpaceOnHeadTail(std::string_view wholeLine) {
  const size_t first = wholeLine.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = wholeLine.find_last_not_of(" \t");
  return std::string(wholeLine.substr(first, last - first + 1));
}

std::string TextFormatter::FormatPath(std::string_view pathValueOnly) {
  std::string path;
  path.reserve(pathValueOnly.size());
  for (const char c : pathValueOnly) {
    if (c != '"') path += c;
  }
  return path;
}

bool TextFormatter::ParseQuotationText(std::string_view scriptLine, std::string_view checkField, std::string& result) {
  result.clear();
  // The line is split at this separator and the second non-empty piece holds the value. For the
  // field "text", `say text="hi" x` gives the pieces `say ` and `hi" x`, and the result is `hi`.
  // Some text must stand before the field, because an empty first piece is dropped.
  const std::string separator = std::string(checkField) + "=\"";
  std::vector<std::string_view> pieces;
  size_t position = 0;
  while (position <= scriptLine.size() && pieces.size() < 2) {
    const size_t found = scriptLine.find(separator, position);
    const std::string_view piece =
        scriptLine.substr(position, found == std::string_view::npos ? found : found - position);
    if (!piece.empty()) pieces.push_back(piece);
    if (found == std::string_view::npos) break;
    position = found + separator.size();
  }
  if (pieces.size() < 2) return false;
  const size_t quote = pieces[1].find('"');
  // An empty quoted value counts as none, so that the caller's fallback is used.
  if (quote == std::string_view::npos || quote == 0) return false;
  result = std::string(pieces[1].substr(0, quote));
  return true;
}

std::string TextFormatter::ExtractFromQuotation(std::string_view wholeLine, std::string_view textValueOnly,
                                                std::string_view checkField) {
  std::string quoted;
  if (ParseQuotationText(wholeLine, checkField, quoted)) return quoted;
  return std::string(textValueOnly);
}

std::string TextFormatter::ParseVariableFromText(std::string_view originalText) {
  if (originalText.empty()) return {};
  std::vector<std::string> names;
  int open = -1;
  int close = -1;
  for (int i = 0; i < static_cast<int>(originalText.size()); ++i) {
    if (originalText[i] == '{') open = i;
    if (originalText[i] == '}') close = i;
    // A later opening brace replaces an earlier one, so "{a{b}}" yields the name b, and a stray
    // closing brace in front is passed over.
    if (open >= 0 && close >= 0 && open < close) {
      std::string name(originalText.substr(open + 1, close - open - 1));
      // Each name is kept once, since the replacement below covers all its occurrences. An empty
      // "{}" stays in the text.
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      open = close = -1;
    }
  }
  std::string text(originalText);
  for (const std::string& name : names) {
    std::string value = "{N/A}";
    // Tested first because `VariableGet` would log an error of its own for an unknown name.
    // Without a running scene every name ends up as "{N/A}".
    if (ScriptHost::VariableExist(name)) {
      if (const VarClass* variable = ScriptHost::VariableGet(name, true)) value = VarValueText(variable->varValue);
    } else {
      CoreDebug::LogError("[TextFormater] variable{" + name + "} is not declared yet!!", "red");
    }
    // Works on the text built so far, so a value that contains the braces of a name later in the
    // list is expanded too.
    text = ReplaceAll(text, "{" + name + "}", value);
  }
  return text;
}

std::string TextFormatter::FixTextTags(std::string_view originalText) {
  std::string text = ReplaceAll(originalText, "<br>", "\n");
  text = ReplaceAll(text, "<quote>", "\"");
  return ReplaceAll(text, "<comma>", ",");
}

std::string TextFormatter::FormatText(std::string_view textWithoutQuotation) {
  return FixTextTags(ParseVariableFromText(textWithoutQuotation));
}

}  // namespace tunora
