#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tunora {

/// A dotted number of two to four components. An absent component ranks below any present one: 1.2 < 1.2.0.
struct AppVersion {
  /// Logs an error for a text that is no version.
  static std::optional<AppVersion> Parse(const std::string& text);

  std::string ToString() const;
  auto operator<=>(const AppVersion&) const = default;

  std::vector<int> components;
};

}  // namespace tunora
