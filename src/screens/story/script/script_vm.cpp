/*
 * Runs a compiled script step by step and keeps the variables and commands that its steps use.
 * `ScriptVM` owns the current environment and program and hands both to each `VMState` it creates,
 * so a run and the machine work on the same data until `CleanUp` swaps in new objects. `Exec`
 * moves the position forward by one after each step, and the jumps made inside a step allow for
 * that. Commands halt a run by raising flags on the state, which `Exec` looks at between steps.
 */
#include "screens/story/script/script_vm.h"

#include <exception>

#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_host.h"

namespace tunora {
namespace {

std::string ReservedMessage(const std::string& name) {
  return "[ScriptVM] Variable(" + name + ") is internally RESERVED!! Do not use this!!";
}

}  // namespace

VMState::VMState(std::shared_ptr<Environment> environment, std::shared_ptr<ProgramData> programData)
    : m_environment(std::move(environment)), m_programData(std::move(programData)) {}

// A negative position counts as ended too, but a jump to a label at 0 may leave -1 behind, because
// `Exec` adds one before it tests again.
bool VMState::End() const {
  return programCount < 0 || programCount >= static_cast<int>(m_programData->ProgramList().size());
}

void VMState::Exec(bool bSkipMode) {
  std::vector<Program>& programs = m_programData->ProgramList();
  // Flags are tested before a step and not during it, so a command that raises one still finishes
  // and the position moves past it. The next `Exec` then starts at the following step.
  while (!(Input || SkipInput || Pause || Wait || End() || error || Lock)) {
    Program& program = programs[programCount];
    // Returns before the increment, so the position stays on the marked step, which has not run
    // yet.
    if (program.debugInfo.isBreakPoint) {
      Pause = true;
      return;
    }
    try {
      program.InvokeProgram(*this, bSkipMode);
    } catch (const std::exception& failure) {
      // The increment below is reached after a failure too. Flags that the command raised before
      // it threw stay set and still stop the loop.
      CoreDebug::LogError("[ScriptVM] line " + std::to_string(program.debugInfo.lineNumber) +
                              " failed: " + program.debugInfo.commandLine + "\n" + failure.what(),
                          "red");
    }
    ++programCount;
  }
}

bool VMState::Goto(const std::string& labelName, bool bCalledInExec) {
  const auto found = m_programData->Labels().find(labelName);
  if (found == m_programData->Labels().end()) {
    programCount = 0;
    SetError("LABEL not found. '" + labelName + "'");
    return false;
  }
  // For a label at 12, a running step stores 11 and the increment in `Exec` makes it 12; a caller
  // outside a step stores 12 itself.
  programCount = found->second - (bCalledInExec ? 1 : 0);
  return true;
}

bool VMState::Gosub(const std::string& labelName) {
  // The position of the calling step itself is saved. A call at 5 to a label at 20 saves 5 and
  // runs 20 next; `Return` restores 5, and the increment in `Exec` leads on to 6.
  returnPoints.push(programCount);
  return Goto(labelName, true);
}

bool VMState::Return() {
  if (returnPoints.empty()) {
    SetError("return point stack is empty.");
    return false;
  }
  programCount = returnPoints.top();
  returnPoints.pop();
  return true;
}

// Any position past the end will do, since `End` compares with the program size and the increment
// that follows only moves it further.
void VMState::Exit() { programCount = static_cast<int>(m_programData->ProgramList().size()) + 99; }

bool VMState::RelativeJump(int relation) {
  // Within a step the increment of `Exec` comes on top: a relation of 2 at step 4 leads to step 7.
  // The result is worked out before that increment.
  programCount += relation;
  return !End();
}

bool VMState::GotoIgnoreInput(const std::string& label) {
  const bool found = Goto(label, true);
  // Cleared even when the label is unknown; the other stop flags keep their values.
  Input = false;
  return found;
}

std::string VMState::FindLastLabel() const {
  std::string last;
  for (const std::string& name : m_programData->LabelOrder()) {
    // The comparison is strict, so a label at the current position does not count yet. With labels
    // at 0, 5 and 9, position 7 gives the second and position 5 still the first.
    if (m_programData->Labels().at(name) < programCount) last = name;
  }
  return last;
}

void VMState::GotoLastLabel() {
  const std::vector<std::string>& order = m_programData->LabelOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    if (m_programData->Labels().at(order[i]) < programCount) continue;
    // Here `i` is the first label at or after the position, `i - 1` the current section and `i -
    // 2` the one before it. With "start" at 0, a at 5, b at 9 and c at 14, position 10 stops at c
    // and jumps to a; position 7 would reach "start" and does not jump.
    if (i >= 2 && order[i - 2] != "start") GotoIgnoreInput(order[i - 2]);
    return;
  }
}

void VMState::SetError(const std::string& detail) {
  error = true;
  // Details pile up, one per line, so several duplicate labels and an unknown start label are
  // reported together.
  errorDetail += detail + "\n";
}

ScriptVM::ScriptVM() : m_environment(std::make_shared<Environment>()), m_programData(std::make_shared<ProgramData>()) {}

ScriptVM& ScriptVM::GetInstance() {
  static ScriptVM instance;
  return instance;
}

std::unique_ptr<VMState> ScriptVM::CreateState(const std::string& labelName) {
  auto state = std::make_unique<VMState>(m_environment, m_programData);
  for (const std::string& duplicate : m_programData->DuplicateLabels()) {
    // Sets the error before the run begins, so `Exec` runs no step of a script with duplicate
    // labels.
    state->SetError("LABEL defined twice. '" + duplicate + "'");
  }
  state->Goto(labelName, false);
  return state;
}

void ScriptVM::AddCommand(const std::string& commandName, CommandDelegate commandDelegate) {
  m_environment->Commands()[commandName] = std::move(commandDelegate);
}

void ScriptVM::AddTextCommand(CommandDelegate commandDelegate) {
  AddCommand(ProgramData::textCommandName, std::move(commandDelegate));
}

void ScriptVM::CleanUp() {
  // Commands are held by the environment and go with it, so they must be added again. A `VMState`
  // created earlier keeps the old pair alive and no longer sees changes made through the machine.
  m_environment = std::make_shared<Environment>();
  m_programData = std::make_shared<ProgramData>();
  isSkippingFrame = false;
}

bool ScriptVM::InternalDeclareValue(const std::string& symbolName, VarValue value, VarClass::eVARTYPE varType) {
  if (m_environment->IsSymbolReserved(symbolName)) {
    CoreDebug::LogError(ReservedMessage(symbolName), "red");
    return false;
  }
  // An existing variable keeps its value and type, and the new ones are dropped.
  if (m_environment->GetVarClass(symbolName)) return true;
  m_environment->Symbols()[symbolName] = VarClass(symbolName, varType, std::move(value), false);
  // Must follow the insertion, since the override looks the variable up by name and checks the
  // value against its declared type.
  OverrideVariableOnDeclaration(symbolName);
  return false;
}

bool ScriptVM::InternalSetValue(const std::string& symbolName, VarValue value) {
  if (m_environment->IsSymbolReserved(symbolName)) {
    CoreDebug::LogError(ReservedMessage(symbolName), "red");
    return false;
  }
  VarClass* variable = m_environment->GetVarClass(symbolName);
  if (!variable) return false;
  variable->varValue = std::move(value);
  return true;
}

float ScriptVM::InternalGetFloat(const std::string& symbolName) const {
  const VarValue* value = m_environment->GetSymbol(symbolName);
  // Reads the exact kind without conversion: a variable that holds the integer 3 gives 0 here, as
  // an undeclared one does.
  const float* number = value ? std::get_if<float>(value) : nullptr;
  return number ? *number : 0;
}

float ScriptVM::InternalGetInt(const std::string& symbolName) const {
  const VarValue* value = m_environment->GetSymbol(symbolName);
  const int* number = value ? std::get_if<int>(value) : nullptr;
  // Integers beyond 24 bits may be rounded, so 16777217 comes back as 16777216.
  return number ? static_cast<float>(*number) : 0;
}

const std::string* ScriptVM::InternalGetString(const std::string& symbolName) const {
  const VarValue* value = m_environment->GetSymbol(symbolName);
  return value ? std::get_if<std::string>(value) : nullptr;
}

bool ScriptVM::InternalGetBool(const std::string& symbolName) const {
  const VarValue* value = m_environment->GetSymbol(symbolName);
  const bool* flag = value ? std::get_if<bool>(value) : nullptr;
  return flag && *flag;
}

void ScriptVM::OverrideVariableOnDeclaration(const std::string& symbolName) {
  ScriptHost* host = ScriptHost::Running();
  if (!host) return;
  if (std::optional<VarValue> initial = host->TakeVariableInit(symbolName)) {
    // An initial value of another kind is logged and refused there, and the declared value stays.
    ScriptHost::VariableSetValue(symbolName, *initial, false);
  }
}

}  // namespace tunora
