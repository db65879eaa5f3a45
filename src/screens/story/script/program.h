#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tunora {

class Program;
class VMState;

/// Where a compiled step came from.
struct ProgramDebugInfo {
  /// The script line that produced the step, from 1; 0 for steps the compiler made by itself.
  int lineNumber = 0;
  /// The formatted source line, or a description of a generated step.
  std::string commandLine;
  /// The machine stops in front of a step whose flag is set.
  bool isBreakPoint = false;
};

/// What every command handler is called with: its argument strings and the step that calls it, whose `isSkip` tells
/// it to finish at once.
using CommandDelegate = std::function<void(const std::vector<std::string>& arguments, Program& program)>;

/// One compiled step of a script.
class Program {
 public:
  using Action = std::function<void(VMState& state, Program& program)>;

  Program(Action command, ProgramDebugInfo info) : theCommand(std::move(command)), debugInfo(std::move(info)) {}

  /// Sets `isSkip` to the machine's skip mode and runs the action, when there is one.
  void InvokeProgram(VMState& state, bool bIsSkip) {
    isSkip = bIsSkip;
    if (theCommand) theCommand(state, *this);
  }

  Action theCommand;
  /// The step's index in the list; -1 until the compiler has met the end of the text.
  int sId = -1;
  bool isSkip = false;
  ProgramDebugInfo debugInfo;
};

}  // namespace tunora
