/*
 * Turns script values into text and ties the alternatives of `VarValue` to the type names of
 * `VarClass`. `KindOf` is the one place where that mapping is made, and `MatchType` rests on it.
 */
#include "screens/story/script/var_class.h"

#include <cstdio>

namespace tunora {

std::string VarValueText(const VarValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(float number) const {
      char text[32];
      // Switches to an exponent when 7 digits are too few: 0.1 gives "0.1", but 12345678 gives
      // "1.234568e+07".
      std::snprintf(text, sizeof text, "%.7g", static_cast<double>(number));
      return text;
    }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int number) const { return std::to_string(number); }
  };
  return std::visit(Visitor{}, value);
}

VarClass::eVARTYPE VarClass::KindOf(const VarValue& value) {
  // The cases follow the order of the alternatives in `VarValue`, not the enum's numbers: float
  // has index 1 but FLOAT is 0. Reordering the variant means changing this switch.
  switch (value.index()) {
    case 1: return eVARTYPE::FLOAT;
    case 2: return eVARTYPE::BOOL;
    case 3: return eVARTYPE::STRING;
    case 4: return eVARTYPE::INT;
    default: return eVARTYPE::UNKNOWN;
  }
}

bool VarClass::MatchType(const VarClass& theVar, const VarValue& value) { return KindOf(value) == theVar.varType; }

const char* VarClass::TypeName(eVARTYPE type) {
  switch (type) {
    case eVARTYPE::FLOAT: return "FLOAT";
    case eVARTYPE::BOOL: return "BOOL";
    case eVARTYPE::STRING: return "STRING";
    case eVARTYPE::INT: return "INT";
    default: return "UNKNOWN";
  }
}

std::string VarClass::ToString() const {
  return "VarClass(varName=" + varName + ", varValue=" + VarValueText(varValue) + ", varType=" + TypeName(varType) +
         ", isReserved=" + (isReserved ? "True" : "False") + ")";
}

}  // namespace tunora
