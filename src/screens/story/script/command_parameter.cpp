/*
 * Implements the script commands that create variables and change them. Both cut the first
 * argument at its "=" and pass the result to the script machine, which holds the variables.
 * Declaring converts the text to the named type at once, while assigning passes text on and looks
 * up the variable only to learn whether it is a string. Malformed arguments throw, whereas an
 * unsupported type or an undeclared name is logged and the script goes on.
 */
#include "screens/story/script/command_parameter.h"

#include "screens/story/script/command_arguments.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_host.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/script/text_formatter.h"

namespace tunora {
namespace {

/// The name and the value of "name=value"; a text without "=" is a script error.
std::pair<std::string, std::string> Assignment(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) throw ScriptArgumentError("\"" + text + "\" is not name=value");
  const size_t next = text.find('=', equals + 1);
  // The value ends at a second "=", if there is one: for "x=1=2", equals is 1 and next is 3, so
  // the length is 3 - 1 - 1 = 1 and the value is "1". Without a second "=", npos as the length
  // takes the rest of the text.
  return {text.substr(0, equals), text.substr(equals + 1, next == std::string::npos ? next : next - equals - 1)};
}

/// A text variable's value: the quoted text after the name in the whole line, else the value as written, formatted.
std::string TextValue(const std::vector<std::string>& arguments, const std::string& name, const std::string& value) {
  // With two or more arguments the last one is taken as the whole script line, where the quoted
  // text can still be found intact. A single argument has no such line, so the value stands in for
  // it.
  const std::string& wholeLine = arguments.size() >= 2 ? arguments.back() : value;
  return TextFormatter::FormatText(TextFormatter::ExtractFromQuotation(wholeLine, value, name));
}

}  // namespace

void CommandParameter::Register() {
  ScriptVM::GetInstance().AddCommand("var", &CommandParameter::Declare);
  ScriptVM::GetInstance().AddCommand("varSet", &CommandParameter::Assign);
}

void CommandParameter::Declare(const std::vector<std::string>& arguments, Program&) {
  if (arguments.empty()) throw ScriptArgumentError("var needs a type, a name and a value");
  const std::string& first = arguments[0];
  // Only the first blank separates the type: "int n=5" gives type "int", name "n" and value "5".
  // Further blanks before the "=" stay part of the name.
  const size_t blank = first.find(' ');
  if (blank == std::string::npos) throw ScriptArgumentError("\"" + first + "\" is not \"type name=value\"");
  const std::string type = first.substr(0, blank);
  const auto [name, value] = Assignment(first.substr(blank + 1));

  VarValue declared;
  VarClass::eVARTYPE varType = VarClass::eVARTYPE::UNKNOWN;
  if (type == "float") {
    // A value that does not fit its type throws here, before InternalDeclareValue is reached, so a
    // failed declaration leaves the variables as they were.
    declared = CommandArguments::Float(name, value);
    varType = VarClass::eVARTYPE::FLOAT;
  } else if (type == "int") {
    declared = CommandArguments::Int(name, value);
    varType = VarClass::eVARTYPE::INT;
  } else if (type == "bool") {
    declared = CommandArguments::Bool(name, value);
    varType = VarClass::eVARTYPE::BOOL;
  } else if (type == "string") {
    declared = TextValue(arguments, name, value);
    varType = VarClass::eVARTYPE::STRING;
  } else {
    CoreDebug::LogError("[CommandParameter] Variable Type not Supported!! : " + name, "red");
    return;
  }
  // A true result is taken to mean that the name was declared before.
  if (ScriptVM::GetInstance().InternalDeclareValue(name, std::move(declared), varType)) {
    CoreDebug::LogWarning(
        "[CommandParameter] Variable(" + name + ") was already declared! use varset command instead!!", "yellow");
  }
}

void CommandParameter::Assign(const std::vector<std::string>& arguments, Program&) {
  if (arguments.empty()) throw ScriptArgumentError("varSet needs a name and a value");
  const auto [name, value] = Assignment(arguments[0]);
  // The declared type decides how the new value is read: only a string variable gets quotation
  // extraction and formatting. For other types, and for an unknown name, the raw text is passed
  // on.
  const VarClass* variable = ScriptHost::VariableGet(name, false);
  const std::string stored =
      variable && variable->varType == VarClass::eVARTYPE::STRING ? TextValue(arguments, name, value) : value;
  if (!ScriptVM::GetInstance().InternalSetValue(name, stored)) {
    CoreDebug::LogError("[CommandParameter] Variable Not Declared! : " + name + "\n call var command first!!", "red");
  }
}

}  // namespace tunora
