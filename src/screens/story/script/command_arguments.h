#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace tunora {

/// A command argument that does not read as its key's kind of value. The machine logs it with the script line and
/// goes on with the next line; whatever the command did before it stays done.
class ScriptArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The key=value convention of command arguments.
namespace CommandArguments {

/// The pairs of the arguments in order: each argument split at every "=", and only those of exactly two parts.
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<std::string>& arguments);

/// A decimal number. Throws ScriptArgumentError naming the key and the text.
float Float(std::string_view key, std::string_view text);
/// A decimal integer.
int Int(std::string_view key, std::string_view text);
/// "true" or "false" in any letter case.
bool Bool(std::string_view key, std::string_view text);
/// Eight hexadecimal digits red, green, blue, alpha (further characters ignored), each byte divided by 255.
engine::Color Colour(std::string_view key, std::string_view text);
/// A name or a path: every double quote removed.
std::string Path(std::string_view text);

}  // namespace CommandArguments

}  // namespace tunora
