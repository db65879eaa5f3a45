/*
 * Compiles script text into a flat list of steps and evaluates the conditions that some of them
 * test. Load tries each formatted line as a label, a control word, a text and a command, in that
 * order, and appends steps whose actions receive the machine when they run. Blocks become relative
 * jumps, emitted with distance 0 and filled in through a setter when the block closes. Labels and
 * distances count entries of programList, including those the compiler inserts, so steps may be
 * appended but not put in front of existing ones.
 */
#include "screens/story/script/program_data.h"

#include <charconv>
#include <memory>
#include <optional>

#include "engine/format/strings.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/environment.h"
#include "screens/story/script/line_parser.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/script/text_formatter.h"

namespace tunora {
namespace {

const ScriptPattern& labelPattern() {
  static const ScriptPattern pattern("\\Glabel:\\s*([a-zA-Z]\\w*)");
  return pattern;
}
const ScriptPattern& controllPattern() {
  static const ScriptPattern pattern("\\G(if|elif|else|endif|goto|gosub|return|exit)(?:\\s+(.*))?");
  return pattern;
}
const ScriptPattern& textPattern() {
  static const ScriptPattern pattern("\\G'(.*)");
  return pattern;
}
const ScriptPattern& commandPattern() {
  static const ScriptPattern pattern("\\G([a-zA-Z]\\w*)\\s*");
  return pattern;
}
const ScriptPattern& argumentPattern() {
  static const ScriptPattern pattern("\\G(\\s*[^,]+),?\\s*");
  return pattern;
}
// Unlike the line patterns this has no \G, because it is searched for anywhere in the argument.
// "hp >= 10" gives hp, >= and 10. A quoted side keeps its quotes in the group.
const ScriptPattern& conditionPattern() {
  static const ScriptPattern pattern("(\\w+|\"\\w+\")\\s?(<=|>=|==|!=|<|>|)\\s?(\\w+|\"\\w+\")");
  return pattern;
}

// The order must match the words in ControlCodeOf, whose array index is used as the code.
enum ControlCode { IF = 0, ELIF, ELSE, ENDIF, GOTO, GOSUB, RETURN, EXIT };

int ControlCodeOf(const std::string& word) {
  static const char* const words[] = {"if", "elif", "else", "endif", "goto", "gosub", "return", "exit"};
  for (int code = 0; code < 8; ++code) {
    if (word == words[code]) return code;
  }
  return -1;
}

/// A decimal reading of a whole text, as conditions need: digits with an optional sign, point and exponent.
std::optional<double> DecimalOf(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  const char first = trimmed[0];
  // Without this test a bare word such as inf or nan would count as a number, since from_chars
  // accepts both.
  if (!(first == '-' || first == '+' || first == '.' || (first >= '0' && first <= '9'))) return std::nullopt;
  // from_chars does not take a leading plus sign, so it is stepped over.
  const char* begin = trimmed.data() + (first == '+' ? 1 : 0);
  const char* end = trimmed.data() + trimmed.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(begin, end, number);
  // The number must use up the whole text: "12abc" stops after 12 and is refused, as is a value
  // out of range for a double.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// One side of a condition: a number, a text, or a variable without a number value.
struct Operand {
  bool isNumber = false;
  bool isBroken = false;
  double number = 0;
  std::string text;
};

// Resolves a symbol as a variable first, then as a number, then as plain text. A STRING variable
// stays text even when it holds 10, so comparing it with the literal 10 is a mismatch. A literal
// in quotes is text too, because DecimalOf refuses the quote.
Operand OperandOf(const Environment& environment, const std::string& symbol) {
  Operand operand;
  const auto found = environment.Symbols().find(symbol);
  if (found != environment.Symbols().end()) {
    const VarClass& variable = found->second;
    if (variable.varType == VarClass::eVARTYPE::STRING) {
      operand.text = VarValueText(variable.varValue);
      return operand;
    }
    operand.isNumber = true;
    const std::optional<double> number = DecimalOf(VarValueText(variable.varValue));
    if (number) {
      operand.number = *number;
    } else {
      // isNumber stays set here, so Evaluate has to test isBroken before it compares numbers.
      operand.isBroken = true;
      operand.text = VarValueText(variable.varValue);
    }
    return operand;
  }
  if (const std::optional<double> number = DecimalOf(symbol)) {
    operand.isNumber = true;
    operand.number = *number;
    return operand;
  }
  operand.text = TextFormatter::FormatPath(symbol);
  return operand;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

void InvokeCommand(VMState& state, Program& program, const std::string& name, const std::vector<std::string>& args) {
  // A copy, so that a handler that registers commands cannot replace itself while it runs.
  const CommandDelegate* found = state.GetCommand(name);
  // An unknown command is found out when the step runs, not when it is compiled; the step then
  // logs the name and does nothing else.
  if (!found) {
    CoreDebug::LogError("COMMAND not found. '" + name + "'", "red");
    return;
  }
  const CommandDelegate handler = *found;
  handler(args, program);
}

}  // namespace

std::optional<std::string_view> ScriptReader::ReadLine() {
  if (m_position >= m_text.size()) return std::nullopt;
  const size_t end = m_text.find_first_of("\r\n", m_position);
  // With no line end left, npos as the length takes the rest of the text. Empty lines come back as
  // empty views rather than being skipped, which keeps the caller's line count in step with the
  // text.
  const std::string_view line = m_text.substr(m_position, end == std::string_view::npos ? end : end - m_position);
  if (end == std::string_view::npos) {
    m_position = m_text.size();
  } else {
    // Steps over the pair as one end: in "a\r\nb" the end is at 1 and the next line starts at 3. A
    // text that finishes with a line end yields no extra empty line.
    m_position = end + (m_text[end] == '\r' && end + 1 < m_text.size() && m_text[end + 1] == '\n' ? 2 : 1);
  }
  return line;
}

bool IsCommandTween(std::string_view name) {
  static const char* const tweens[] = {"color",         "jump",          "move",          "rotate",
                                       "scale",         "punchPosition", "punchRotation", "punchScale",
                                       "shakePosition", "shakeRotation", "shakeScale"};
  for (const char* tween : tweens) {
    if (name == tween) return true;
  }
  return false;
}

ScriptCondition ScriptCondition::Parse(std::string_view argument) {
  ScriptCondition condition;
  std::string groups[3];
  // An argument that does not match leaves all three parts empty. No comparison in Evaluate
  // applies to an empty operator, so such a condition is false and its block is skipped.
  if (LineParser::Search(conditionPattern(), argument, groups, 3)) {
    condition.leftSymbol = groups[0];
    condition.op = groups[1];
    condition.rightSymbol = groups[2];
  }
  return condition;
}

bool ScriptCondition::Evaluate(const Environment& environment, int programId) const {
  const Operand left = OperandOf(environment, leftSymbol);
  const Operand right = OperandOf(environment, rightSymbol);
  bool result = false;
  if (left.isBroken || right.isBroken) {
    const Operand& broken = left.isBroken ? left : right;
    CoreDebug::LogError("[ProgramData] if condition: variable(" + (left.isBroken ? leftSymbol : rightSymbol) +
                            ") has no number value (" + broken.text + ")!!!",
                        "red");
  } else if (left.isNumber && right.isNumber) {
    if (op == "<") result = left.number < right.number;
    if (op == "<=") result = left.number <= right.number;
    if (op == ">") result = left.number > right.number;
    if (op == ">=") result = left.number >= right.number;
    if (op == "==") result = left.number == right.number;
    if (op == "!=") result = left.number != right.number;
  } else if (!left.isNumber && !right.isNumber) {
    // Texts can be tested for equality alone; an ordering operator between two texts leaves the
    // result false without an error.
    if (op == "==") result = left.text == right.text;
    if (op == "!=") result = left.text != right.text;
  } else {
    CoreDebug::LogError(std::string("[ProgramData] if condition leftType(") + Flag(left.isNumber) +
                            ") MISMATCH rightType(" + Flag(right.isNumber) + ")!!!",
                        "red");
  }
  // The trace narrows numbers to float, so it may show less precision than the comparison used.
  const auto valueText = [](const Operand& operand) {
    return operand.isNumber && !operand.isBroken ? VarValueText(static_cast<float>(operand.number)) : operand.text;
  };
  CoreDebug::Log(std::to_string(programId) + "> if " + leftSymbol + "(" + valueText(left) + ") " + op + " " +
                     rightSymbol + "(" + valueText(right) + ")\n ==> " + (result ? "TRUE" : "FALSE"),
                 "white");
  return result;
}

ProgramData::RelationSetter ProgramData::AddRelativeJumpEIf(std::string_view condition, int relation) {
  struct Jump {
    ScriptCondition condition;
    int relation;
  };
  // The step and the returned setter share this object. The setter therefore still reaches the
  // right jump after programList has grown and moved its steps.
  auto jump = std::make_shared<Jump>(Jump{ScriptCondition::Parse(condition), relation});
  programList.emplace_back(
      [jump](VMState& state, Program& program) {
        // The jump is taken when the condition is false; when it is true, the machine goes on into
        // the block.
        if (!jump->condition.Evaluate(state.GetEnvironment(), program.sId)) state.RelativeJump(jump->relation);
      },
      ProgramDebugInfo{0, "AddRelativeJumpEIf"});
  return [jump](int distance) { jump->relation = distance; };
}

ProgramData::RelationSetter ProgramData::AddRelativeJump(int relation) {
  auto distance = std::make_shared<int>(relation);
  programList.emplace_back([distance](VMState& state, Program&) { state.RelativeJump(*distance); },
                           ProgramDebugInfo{0, "AddRelativeJump"});
  return [distance](int value) { *distance = value; };
}

void ProgramData::InternalAddCommand(const std::string& commandName, std::vector<std::string> args,
                                     std::string DebugMsg, std::string WarningMsg) {
  programList.emplace_back(
      [commandName, args = std::move(args), DebugMsg = std::move(DebugMsg), WarningMsg = std::move(WarningMsg)](
          VMState& state, Program& program) {
        if (!WarningMsg.empty()) CoreDebug::LogWarning(WarningMsg, "yellow");
        CoreDebug::Log(std::to_string(program.sId) + "> " + DebugMsg, "lime");
        InvokeCommand(state, program, commandName, args);
      },
      ProgramDebugInfo{0, "InternalAddCommand:" + commandName});
}

void ProgramData::AddCommandInvoke(const std::string& commandName, std::vector<std::string> args,
                                   ProgramDebugInfo debugInfo) {
  // Copied before args is moved into the step, because the insertions below still have to read the
  // arguments.
  const std::vector<std::string> kept = args;
  programList.emplace_back(
      [commandName, args = std::move(args)](VMState& state, Program& program) {
        std::string trace = std::to_string(program.sId) + "> " + commandName + "\n";
        for (const std::string& argument : args) trace += argument + ", ";
        CoreDebug::Log(trace, "white");
        InvokeCommand(state, program, commandName, args);
      },
      std::move(debugInfo));

  const auto join = [](const std::vector<std::string>& parts) { return Join(parts, ", "); };
  if (commandName == "textSet") {
    std::string csv;
    std::string voice;
    for (const std::string& argument : kept) {
      const std::vector<std::string> pair = Split(argument, '=');
      // Arguments without exactly one equals sign are passed over. The whole line that Load
      // appends for textSet is not mistaken for an option either: "textSet csv=a" splits into
      // "textSet csv" and "a", and the first part is not "csv". If an option is repeated, the last
      // one counts.
      if (pair.size() != 2) continue;
      if (pair[0] == "csv") csv = TextFormatter::FormatPath(pair[1]);
      if (pair[0] == "voice") voice = TextFormatter::FormatPath(pair[1]);
    }
    // A voice wins over a csv. With csv=a alone the inserted step gets voice=a and useCsv=True;
    // with voice=b as well it gets voice=b and useCsv=False, and logs the warning each time it
    // runs.
    if (!voice.empty() || !csv.empty()) {
      const bool onlyCsv = voice.empty();
      std::vector<std::string> sound = {"voice=" + (onlyCsv ? csv : voice), "loop=false",
                                        std::string("useCsv=") + (onlyCsv ? "True" : "False")};
      // The description is built before sound is moved into the new step, as it lists those
      // arguments.
      const std::string description =
          std::string("soundPlay(textSet ") + (onlyCsv ? "csv" : "voice") + ")\n" + join(sound);
      const std::string warning =
          !voice.empty() && !csv.empty()
              ? "[textset] BOTH voice & csv detected!!\n Sound will play voice=" + voice + " instead!!"
              : "";
      InternalAddCommand("soundPlay", std::move(sound), description, warning);
    }
  }
  if (IsCommandTween(commandName)) {
    for (const std::string& argument : kept) {
      const std::vector<std::string> pair = Split(argument, '=');
      if (pair.size() != 2 || pair[0] != "se") continue;
      const std::string path = TextFormatter::FormatPath(pair[1]);
      if (!path.empty()) {
        std::vector<std::string> sound = {"se=" + path, "loop=false", "useCsv=false"};
        const std::string description = "soundPlay(" + commandName + ")\n" + join(sound);
        InternalAddCommand("soundPlay", std::move(sound), description, "");
      }
      // The first well-formed "se" decides, even if its path comes out empty and no sound is
      // inserted.
      break;
    }
  }
  // Both steps are placed behind the input step, the sound stop first.
  if (commandName == "input") {
    InternalAddCommand("soundStop", {"voice"}, "soundStop after input", "");
    InternalAddCommand("live2dLipMove", {"duration=0"}, "stop Live2d lip move for all models", "");
  }
}

// Handles the control words that do not open or close a block. The target of goto and gosub is
// kept as a name and given to the machine when the step runs, so a script may name a label that it
// defines further down.
void ProgramData::EmitControl(int code, const std::string& argument, int lineNumber, const std::string& line) {
  ProgramDebugInfo info{lineNumber, line};
  switch (code) {
    case GOTO:
      programList.emplace_back([argument](VMState& state, Program&) { state.Goto(argument, true); }, std::move(info));
      break;
    case GOSUB:
      programList.emplace_back([argument](VMState& state, Program&) { state.Gosub(argument); }, std::move(info));
      break;
    case RETURN: programList.emplace_back([](VMState& state, Program&) { state.Return(); }, std::move(info)); break;
    case EXIT:
      programList.emplace_back(
          [](VMState& state, Program&) {
            state.Exit();
            CoreDebug::Log("EXIT", "cyan");
          },
          std::move(info));
      break;
    default: break;
  }
}

int ProgramData::Load(ScriptReader& script) {
  // One frame for each open block level: where it began, and what its parent does with its result.
  enum class Waiting { Nothing, If, Elif, Else };
  struct Level {
    int start = 0;
    Waiting waiting = Waiting::Nothing;
    RelationSetter condition;
    RelationSetter jump;
    int count = 0;
  };
  const auto size = [this] { return static_cast<int>(programList.size()); };
  // The outermost frame starts at the current size, so a second call returns the count of its own
  // steps only.
  std::vector<Level> levels{Level{size()}};
  std::optional<int> returning;
  bool numbered = false;
  int lineNumber = 0;

  while (true) {
    // Closes one frame per pass. The length of the closed block goes to its parent, and a parent
    // that was itself an if or elif block followed by another branch closes in turn, so one endif
    // unwinds the whole chain.
    if (returning) {
      const int result = *returning;
      returning.reset();
      levels.pop_back();
      if (levels.empty()) return result;
      Level& parent = levels.back();
      switch (parent.waiting) {
        case Waiting::If: parent.condition(result); break;
        case Waiting::Elif:
          // For if, a, elif, b, endif the steps are 0 test, 1 a, 2 jump, 3 test, 4 b. The block of
          // b has length 1, which goes to the test at 3. The jump at 2 gets 5 - 3 = 2 and passes
          // steps 3 and 4. The first block then reports 3 - 1 = 2, so a false test at 0 lands on
          // step 3.
          parent.condition(result);
          parent.jump(size() - parent.count);
          returning = parent.count - parent.start;
          break;
        case Waiting::Else:
          // The jump that ends the previous branch passes over the else block. The length reported
          // upward includes that jump, so a false test lands on the first step of else.
          parent.jump(result);
          returning = parent.count - parent.start;
          break;
        case Waiting::Nothing: break;
      }
      parent.waiting = Waiting::Nothing;
      continue;
    }

    const std::optional<std::string_view> read = script.ReadLine();
    if (!read) {
      // Programs are only added before the end is met, so numbering them once serves every level.
      if (!numbered) {
        for (int i = 0; i < size(); ++i) programList[i].sId = i;
        numbered = true;
      }
      // Blocks still open at the end of the text are closed here one after another, as the reader
      // keeps returning nothing.
      returning = size() - levels.back().start;
      continue;
    }
    const std::string line = TextFormatter::FormatLine(*read);
    LineParser parser(line);
    ++lineNumber;

    // Labels and control words must be tried before commands, because the command pattern would
    // accept "label" or "if" as a command name.
    if (parser.Query(labelPattern())) {
      const std::string name = parser.Group(1);
      // A label holds the index of the next step to be added, which is one past the last step when
      // nothing follows it. On a repeated name the first position is kept.
      if (!labels.emplace(name, size()).second) {
        m_duplicateLabels.push_back(name);
        CoreDebug::LogError(
            "[ProgramData] LABEL defined twice. '" + name + "' (line " + std::to_string(lineNumber) + ")", "red");
      } else {
        m_labelOrder.push_back(name);
      }
      continue;
    }
    if (parser.Query(controllPattern())) {
      const int code = ControlCodeOf(parser.Group(1));
      const std::string argument = parser.Group(2);
      // This reference is invalid once levels grows, so each case sets the frame's fields before
      // it pushes the next one.
      Level& level = levels.back();
      switch (code) {
        case IF:
          level.condition = AddRelativeJumpEIf(argument, 0);
          level.waiting = Waiting::If;
          levels.push_back(Level{size()});
          break;
        case ELIF:
          level.jump = AddRelativeJump(0);
          // Taken after the jump has been added, so that the jump counts as part of the branch it
          // ends.
          level.count = size();
          level.condition = AddRelativeJumpEIf(argument, 0);
          level.waiting = Waiting::Elif;
          levels.push_back(Level{size()});
          break;
        case ELSE:
          level.jump = AddRelativeJump(0);
          level.count = size();
          level.waiting = Waiting::Else;
          levels.push_back(Level{size()});
          break;
        case ENDIF: returning = size() - level.start; break;
        default: EmitControl(code, argument, lineNumber, line); break;
      }
      continue;
    }
    if (parser.Query(textPattern())) {
      // Everything after the quote is one argument, commas included.
      AddCommandInvoke(textCommandName, {parser.Group(1)}, ProgramDebugInfo{lineNumber, line});
      continue;
    }
    // A line that matches none of the patterns, such as a blank one, adds no step but has been
    // counted in lineNumber.
    if (parser.Query(commandPattern())) {
      const std::string name = parser.Group(1);
      std::vector<std::string> args;
      while (parser.Query(argumentPattern())) args.push_back(parser.Group(1));
      // The split above cuts at commas, so these commands also receive the uncut line as their
      // last argument. In debug mode it arrives wrapped in a color tag.
      if (name == "textSet" || name == "varSet" || line.find("var string") != std::string::npos) {
        std::string whole = TextFormatter::RemoveSpaceOnHeadTail(line);
        if (CoreDebug::isDebugMode) whole = "<color=#00000000>" + whole + "</color>";
        args.push_back(std::move(whole));
      }
      AddCommandInvoke(name, std::move(args), ProgramDebugInfo{lineNumber, line});
    }
  }
}

}  // namespace tunora
