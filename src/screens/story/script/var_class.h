#pragma once

#include <string>
#include <variant>

namespace tunora {

/// A value of a script variable: none, a single-precision number, a boolean, a text or a 32-bit integer.
using VarValue = std::variant<std::monostate, float, bool, std::string, int>;

/// The text of a value as scripts see it: integers in decimal, floats with up to 7 significant digits, booleans as
/// "True" or "False", texts as they are, and nothing as "".
std::string VarValueText(const VarValue& value);

/// One typed script variable. Its type is fixed at declaration; its value is stored as given.
class VarClass {
 public:
  enum class eVARTYPE { FLOAT = 0, BOOL = 1, STRING = 2, INT = 3, UNKNOWN = 4 };

  VarClass() = default;
  VarClass(std::string name, eVARTYPE type, VarValue value, bool reserved)
      : varType(type), varValue(std::move(value)), varName(std::move(name)), isReserved(reserved) {}

  VarClass Copy() const { return *this; }
  std::string ToString() const;

  /// True when the value's kind is the variable's type.
  static bool MatchType(const VarClass& theVar, const VarValue& value);
  static eVARTYPE KindOf(const VarValue& value);
  static const char* TypeName(eVARTYPE type);

  eVARTYPE varType = eVARTYPE::UNKNOWN;
  VarValue varValue = 0;
  std::string varName;
  bool isReserved = false;
};

}  // namespace tunora
