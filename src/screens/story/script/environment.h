#pragma once

#include <map>
#include <string>

#include "screens/story/script/program.h"
#include "screens/story/script/var_class.h"

namespace tunora {

/// The named commands and the typed variables of one scene. It starts with the reserved variables and no commands.
class Environment {
 public:
  Environment();

  std::map<std::string, VarClass>& Symbols() { return m_symbols; }
  const std::map<std::string, VarClass>& Symbols() const { return m_symbols; }
  std::map<std::string, CommandDelegate>& Commands() { return m_commands; }

  /// The variable's value, or null.
  const VarValue* GetSymbol(const std::string& name) const;
  VarClass* GetVarClass(const std::string& name);
  /// The handler, or null.
  const CommandDelegate* GetCommand(const std::string& name) const;
  bool IsSymbolReserved(const std::string& symbolName) const;

  static constexpr char RESOURCE_BASE_PATH[] = "RESOURCE_BASE_PATH";
  static constexpr char SELECTION[] = "_SELECTION";
  static constexpr char LOGIN_BONUS_STORY[] = "login_bonus_story";
  static constexpr char DEFAULT_RESOURCE_BASE_PATH[] = "vazararov/common/";

 private:
  std::map<std::string, VarClass> m_symbols;
  std::map<std::string, CommandDelegate> m_commands;
};

}  // namespace tunora
