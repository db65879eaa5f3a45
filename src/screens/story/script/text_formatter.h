#pragma once

#include <string>
#include <string_view>

namespace tunora {

/// The string routines that the compiler, the commands and the machine share. None keeps state or changes its input.
class TextFormatter {
 public:
  /// Cuts the line at the leftmost semicolon of its trailing run of spaces and semicolons; without one, unchanged.
  static std::string FormatLine(std::string_view wholeLine);
  /// Without leading and trailing blanks and tabs.
  static std::string RemoveSpaceOnHeadTail(std::string_view wholeLine);
  /// Without any double quote.
  static std::string FormatPath(std::string_view pathValueOnly);
  /// The text between `checkField="` and the next double quote, when there is one.
  static bool ParseQuotationText(std::string_view scriptLine, std::string_view checkField, std::string& result);
  /// The quoted value of the field in the whole line, or `textValueOnly` when the line has none.
  static std::string ExtractFromQuotation(std::string_view wholeLine, std::string_view textValueOnly,
                                          std::string_view checkField);
  /// Every "{name}" replaced by the variable's value, or by "{N/A}" with an error when it is not declared.
  static std::string ParseVariableFromText(std::string_view originalText);
  /// "<br>", "<quote>" and "<comma>" turned into a line break, a double quote and a comma.
  static std::string FixTextTags(std::string_view originalText);
  /// Variables first, then tags, so that a value may hold tags.
  static std::string FormatText(std::string_view textWithoutQuotation);
};

}  // namespace tunora
