/*
 * Keeps one process-wide table of handlers, which Routes objects fill as they are constructed and
 * Find searches. Method and path form a single key, so a pattern also has to match the method. An
 * exact key wins; otherwise the first matching pattern in the map's sorted order is taken.
 */
#include "local_server/core/routes.h"

#include "engine/format/strings.h"

namespace tunora::local {
namespace {

/// By "METHOD /path".
std::map<std::string, Route>& AllRoutes() {
  // Built on first use, so that Routes constants in different files can register in whatever order
  // they are initialized.
  static std::map<std::string, Route> routes;
  return routes;
}

std::optional<JsonObject> MatchPattern(const std::string& pattern, const std::vector<std::string>& parts) {
  const std::vector<std::string> expected = Split(pattern, '/');
  if (expected.size() != parts.size()) return std::nullopt;
  JsonObject values;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (expected[i].starts_with(':')) {
      // Pattern "GET /api/items/:id" with "GET /api/items/7" gives {"id": "7"}.
      values[expected[i].substr(1)] = parts[i];
    } else if (expected[i] != parts[i]) {
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

Routes::Routes(std::initializer_list<Route> routes) {
  for (const Route& route : routes) {
    const std::string key = route.method + ' ' + route.path;
    if (!AllRoutes().emplace(key, route).second) throw std::logic_error("two handlers for " + key);
  }
}

const Route* Routes::Find(const std::string& method, const std::string& path, JsonObject& payload) {
  const std::string key = method + ' ' + path;
  if (const auto exact = AllRoutes().find(key); exact != AllRoutes().end()) return &exact->second;

  const std::vector<std::string> parts = Split(key, '/');
  for (const auto& [pattern, route] : AllRoutes()) {
    const std::optional<JsonObject> values = MatchPattern(pattern, parts);
    if (!values) continue;
    // A path value replaces a payload entry of the same name.
    for (const auto& value : *values) payload[value.key()] = value.value();
    return &route;
  }
  return nullptr;
}

std::vector<const Route*> Routes::All() {
  std::vector<const Route*> routes;
  for (const auto& entry : AllRoutes()) routes.push_back(&entry.second);
  return routes;
}

}  // namespace tunora::local
