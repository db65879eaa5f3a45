/*
 * Keeps a script's variables and commands by name. Construction fills in the reserved variables,
 * so they can be looked up before the script has declared anything. Lookups hand out pointers to
 * the stored entries and give null for an unknown name, which callers must test.
 */
#include "screens/story/script/environment.h"

#include "screens/story/script/core_debug.h"

namespace tunora {

Environment::Environment() {
  const VarClass reservedSymbol[] = {
      {RESOURCE_BASE_PATH, VarClass::eVARTYPE::STRING, std::string(DEFAULT_RESOURCE_BASE_PATH), true},
      {SELECTION, VarClass::eVARTYPE::INT, 0, true},
      {LOGIN_BONUS_STORY, VarClass::eVARTYPE::INT, 0, true},
  };
  std::string trace = "[Environment] Initiated Reserved Symbol:\n";
  for (const VarClass& symbol : reservedSymbol) {
    // Stores a copy under the variable's own name, so the key and varName agree.
    m_symbols[symbol.varName] = symbol;
    trace += "   " + symbol.varName + "\n";
  }
  CoreDebug::Log(trace, "cyan");
}

const VarValue* Environment::GetSymbol(const std::string& name) const {
  const auto found = m_symbols.find(name);
  return found == m_symbols.end() ? nullptr : &found->second.varValue;
}

VarClass* Environment::GetVarClass(const std::string& name) {
  const auto found = m_symbols.find(name);
  // The entry itself is returned and not a copy, so a write through this pointer changes the
  // variable.
  return found == m_symbols.end() ? nullptr : &found->second;
}

const CommandDelegate* Environment::GetCommand(const std::string& name) const {
  const auto found = m_commands.find(name);
  return found == m_commands.end() ? nullptr : &found->second;
}

bool Environment::IsSymbolReserved(const std::string& symbolName) const {
  const auto found = m_symbols.find(symbolName);
  // An unknown name counts as not reserved.
  return found != m_symbols.end() && found->second.isReserved;
}

}  // namespace tunora
