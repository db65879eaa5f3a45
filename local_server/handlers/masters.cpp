#include "engine/format/strings.h"
#include "local_server/core/routes.h"
#include "server/vo/system_vo.h"

namespace tunora::local {
namespace {

const Masters::Table& TableNamed(const Call& call, const std::string& name) {
  const auto table = call.masters.Tables().find(name);
  if (table == call.masters.Tables().end()) throw Refusal("There is no such table.", Status::NOT_FOUND);
  return table->second;
}

MasterVersionsVO ListVersions(Call& call) {
  const std::string& assetVersion = call.world.conditions.assetVersion;
  MasterVersionsVO list;
  for (const auto& [name, table] : call.masters.Tables()) {
    // The client stores the asset list's version and the asset version as one value.
    const bool isReplaced = name == ASSETS_TABLE && !assetVersion.empty();
    list.masters.push_back(
        MakeShared<MasterVersionVO>(MasterVersionVO{name, isReplaced ? assetVersion : table.version}));
  }
  return list;
}

RawAnswer GetTable(Call& call) { return {TableNamed(call, call.Text("name")).json}; }

/// The packs to fetch at start-up besides those that the client knows it needs. On one machine the rest can wait.
Json ListStartUpPacks(Call&) { return JsonObject{{"asset_bundles", JsonArray()}}; }

/// Each row becomes "column:value,column:value".
Json PickValues(Call& call) {
  const std::string name = call.Text("master_name");
  const std::vector<std::string> columns = Split(call.Text("column_names"), ',');
  const Json table = ParseJson(TableNamed(call, name).json);
  JsonArray values;
  for (const Json& row : table.at(name).as_array()) {
    std::vector<std::string> items;
    for (const std::string& column : columns) {
      const Json* value = row.as_object().if_contains(column);
      if (!value) continue;
      items.push_back(column + ':' + (value->is_string() ? FromJson<std::string>(*value) : SerializeJson(*value)));
    }
    values.emplace_back(Join(items, ","));
  }
  return JsonObject{{"values", values}};
}

const Routes ROUTES{
    Get("/api/masters", ListVersions),
    Get("/api/masters/asset_bundles", ListStartUpPacks),
    Get("/api/masters/pick_values", PickValues),
    Get("/api/masters/:name", GetTable),
};

}  // namespace
}  // namespace tunora::local
