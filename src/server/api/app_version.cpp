#include "server/api/app_version.h"

#include <fmt/ranges.h>

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "foundation/logging/debug.h"

namespace tunora {
namespace {

constexpr size_t MIN_COMPONENTS = 2;
constexpr size_t MAX_COMPONENTS = 4;

}  // namespace

std::optional<AppVersion> AppVersion::Parse(const std::string& text) {
  const auto reject = [&text](std::string_view reason) {
    Debug::LogError(fmt::format("Invalid AppVersion:{0}:{1}", text, reason));
    return std::nullopt;
  };

  const std::vector<std::string> parts = Split(text, '.');
  if (parts.size() < MIN_COMPONENTS || parts.size() > MAX_COMPONENTS) return reject("it needs two to four components");
  AppVersion version;
  for (const std::string& part : parts) {
    const std::optional<int> number = ParseInt(part);
    if (!number || *number < 0) return reject("a component is not a whole number");
    version.components.push_back(*number);
  }
  return version;
}

std::string AppVersion::ToString() const { return fmt::to_string(fmt::join(components, ".")); }

}  // namespace tunora
