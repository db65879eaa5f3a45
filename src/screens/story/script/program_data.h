#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/story/script/program.h"

namespace tunora {

/// Reads a script text line by line; a line ends at a line feed, a carriage return or the pair of both.
class ScriptReader {
 public:
  explicit ScriptReader(std::string_view text) : m_text(text) {}

  /// The next line without its end, or nothing at the end of the text.
  std::optional<std::string_view> ReadLine();

 private:
  std::string_view m_text;
  size_t m_position = 0;
};

/// A compiled script: the flat list of steps and the table of labels. The compiler turns blocks into relative jumps
/// and keeps one frame for each open block rather than recursing, so that deep nesting cannot exhaust the stack.
class ProgramData {
 public:
  /// Fills in a jump's distance once the block it jumps over has been compiled.
  using RelationSetter = std::function<void(int relation)>;

  /// Compiles lines to the end of the text, or until a block-closing word closes the outermost level; returns the
  /// number of steps added. A second call appends, and its labels index the whole list.
  int Load(ScriptReader& script);
  int Load(std::string_view scriptText) {
    ScriptReader reader(scriptText);
    return Load(reader);
  }

  RelationSetter AddRelativeJumpEIf(std::string_view condition, int relation);
  RelationSetter AddRelativeJump(int relation);
  /// Emits the call and then the calls that the compiler inserts after it.
  void AddCommandInvoke(const std::string& commandName, std::vector<std::string> args, ProgramDebugInfo debugInfo);
  void InternalAddCommand(const std::string& commandName, std::vector<std::string> args, std::string DebugMsg,
                          std::string WarningMsg);

  std::vector<Program>& ProgramList() { return programList; }
  const std::vector<Program>& ProgramList() const { return programList; }
  const std::map<std::string, int>& Labels() const { return labels; }
  /// The names of labels that were defined more than once, in the order met. A script with any must not run.
  const std::vector<std::string>& DuplicateLabels() const { return m_duplicateLabels; }
  /// The label names in the order the script defined them, which is the order of their positions.
  const std::vector<std::string>& LabelOrder() const { return m_labelOrder; }

  static constexpr char textCommandName[] = "text";

  std::vector<Program> programList;
  std::map<std::string, int> labels;

 private:
  void EmitControl(int code, const std::string& argument, int lineNumber, const std::string& line);

  std::vector<std::string> m_duplicateLabels;
  std::vector<std::string> m_labelOrder;
};

/// The condition of an `if` or `elif`, evaluated each time its jump runs.
struct ScriptCondition {
  std::string leftSymbol;
  std::string op;
  std::string rightSymbol;

  static ScriptCondition Parse(std::string_view argument);
  /// Logs a mismatch of a number with a text, or an operand that names a variable without a number value; both are
  /// false.
  bool Evaluate(const class Environment& environment, int programId) const;
};

/// True for the eleven tween command names, whose "se" makes the compiler insert a sound.
bool IsCommandTween(std::string_view commandNameToCheck);

}  // namespace tunora
