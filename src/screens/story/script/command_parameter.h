#pragma once

#include <string>
#include <vector>

namespace tunora {

class Program;

/// The variable commands: "var" declares a typed variable, "varSet" assigns to one.
class CommandParameter {
 public:
  /// Registers "var" and "varSet" with the script machine.
  static void Register();

  /// "var": the first argument is the type, one blank, the name, "=" and the value.
  static void Declare(const std::vector<std::string>& arguments, Program& program);
  /// "varSet": the first argument is the name, "=" and the value, which is stored as text.
  static void Assign(const std::vector<std::string>& arguments, Program& program);
};

}  // namespace tunora
