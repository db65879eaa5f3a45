#pragma once

#include <memory>
#include <stack>
#include <string>

#include "screens/story/script/environment.h"
#include "screens/story/script/program_data.h"

namespace tunora {

/// One run of the loaded script: the position, the return stack, the stop flags and the error. Flags are raised by
/// commands and cleared by the scene manager; the run itself clears none. It must outlive every `Exec` call.
class VMState {
 public:
  VMState(std::shared_ptr<Environment> environment, std::shared_ptr<ProgramData> programData);

  /// Runs steps until a stop flag is set or the run ends. A step whose action throws is logged with its line and
  /// text, and the run goes on with the next one.
  void Exec(bool bSkipMode);

  /// Jumps to a label (one step short when called by a running step, which the run then passes); an unknown label
  /// puts the run into its error state.
  bool Goto(const std::string& labelName, bool bCalledInExec);
  bool Gosub(const std::string& labelName);
  bool Return();
  void Exit();
  /// Adds the relation to the position; true while still inside the program.
  bool RelativeJump(int relation);
  /// Debug label list: jumps as a running step would and clears `Input`.
  bool GotoIgnoreInput(const std::string& label);
  /// Debug helpers: back to the label before the current section's own label, and the current section's name.
  void GotoLastLabel();
  std::string FindLastLabel() const;

  const VarValue* GetSymbol(const std::string& symbolName) const { return m_environment->GetSymbol(symbolName); }
  const VarValue* GetSymbolValue(const std::string& symbolName) const { return GetSymbol(symbolName); }
  VarClass* GetSymbolClass(const std::string& symbolName) { return m_environment->GetVarClass(symbolName); }
  const CommandDelegate* GetCommand(const std::string& commandName) const {
    return m_environment->GetCommand(commandName);
  }
  Environment& GetEnvironment() { return *m_environment; }
  ProgramData& GetProgramData() { return *m_programData; }

  void SetError(const std::string& detail);

  int GetProgramCount() const { return programCount; }
  void SetProgramCount(int position) { programCount = position; }

  bool End() const;
  bool Error() const { return error; }
  const std::string& ErrorDetail() const { return errorDetail; }

  bool Input = false;
  bool SkipInput = false;
  bool Pause = false;
  bool Wait = false;
  bool Lock = false;

 private:
  std::shared_ptr<Environment> m_environment;
  std::shared_ptr<ProgramData> m_programData;
  bool error = false;
  std::string errorDetail;
  int programCount = 0;
  std::stack<int> returnPoints;
};

/// The one script machine: the compiled script and the environment of the scene that runs.
class ScriptVM {
 public:
  static ScriptVM& GetInstance();

  /// Compiles the script after any already loaded.
  void Load(ScriptReader& script) { m_programData->Load(script); }
  void Load(std::string_view scriptText) { m_programData->Load(scriptText); }
  /// A new run at the label; an unknown label gives a run in its error state.
  std::unique_ptr<VMState> CreateState(const std::string& labelName);

  void AddCommand(const std::string& commandName, CommandDelegate commandDelegate);
  void AddTextCommand(CommandDelegate commandDelegate);
  /// Fresh, empty environment and program; the skipping-frame flag cleared.
  void CleanUp();

  /// Declares a variable; true only when it already existed. A reserved name is refused (false).
  bool InternalDeclareValue(const std::string& symbolName, VarValue value, VarClass::eVARTYPE varType);
  /// Replaces a declared variable's value without any check; false when undeclared or reserved.
  bool InternalSetValue(const std::string& symbolName, VarValue value);
  float InternalGetFloat(const std::string& symbolName) const;
  /// An integer variable's value, as a float.
  float InternalGetInt(const std::string& symbolName) const;
  /// Null when the variable does not hold a text.
  const std::string* InternalGetString(const std::string& symbolName) const;
  bool InternalGetBool(const std::string& symbolName) const;
  /// Applies an initial value that the scene's host gave before the script declared the variable.
  void OverrideVariableOnDeclaration(const std::string& symbolName);

  Environment& GetEnvironment() { return *m_environment; }
  ProgramData& GetProgramData() { return *m_programData; }

  /// Set by the text display when a tap only completed a typewriter, so that the same tap does not release an input
  /// wait too.
  bool IsSkippingFrame() const { return isSkippingFrame; }
  void SetSkippingFrame(bool value) { isSkippingFrame = value; }

 private:
  ScriptVM();

  std::shared_ptr<Environment> m_environment;
  std::shared_ptr<ProgramData> m_programData;
  bool isSkippingFrame = false;
};

}  // namespace tunora
