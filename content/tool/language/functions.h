#pragma once

#include "content/tool/value.h"

namespace tunora::content {

class Sources;

/// One of the functions that expressions may call.
struct Function {
  size_t leastArguments;
  Value (*call)(const Value::List& arguments, Sources& sources);
};

const Function* FindFunction(std::string_view name);

/// The constant of the theme that a text names; any other value as it is.
Value ReadConstant(const Value& value, Sources& sources);
/// A number, or the name of one in the theme.
double ReadNumber(const Value& value, Sources& sources);
/// Reads "#rrggbb[aa]" or a theme constant, either of which may be followed by an opacity ("accent 50%").
Color ReadColor(const Value& value, Sources& sources);
std::string ColorText(Color color);

}  // namespace tunora::content
