#include "content/tool/build.h"
#include "server/master/master_tables.h"

// Turns content/masters/**/<table>.yaml into the JSON that the local server serves.
namespace tunora::content {
namespace {

constexpr std::string_view MASTERS_FOLDER = "content/masters/";

Json Cell(const Value& value, ValueKind kind) {
  if (kind == ValueKind::Text) return Json(value.Text());
  if (kind == ValueKind::Bool) return value.Bool();
  if (kind == ValueKind::Float) return value.Number();
  // The tables keep some flags as numbers.
  if (value.IsBool()) return value.Bool() ? 1 : 0;
  if (kind == ValueKind::Int32) return value.Int();
  if (value.Number() != std::floor(value.Number())) value.Fail("expected a whole number");
  return static_cast<int64_t>(value.Number());
}

/// Has every column, with its default where the source gives none.
Json CheckedRow(const Value& source, const MasterTable& table) {
  Json row = WriteValue(table.row, table.createRow().Get());
  for (const Value::Member& member : source.Members()) {
    if (member.key.starts_with('_')) continue;
    const RecordField* field = table.row.Find(member.key);
    if (!field) member.value.Fail(fmt::format("{} has no column '{}'", table.name, member.key));
    if (!member.value.IsNull()) row.at(member.key) = Cell(member.value, field->type().kind);
  }
  return row;
}

void BuildTable(Build& build, const std::string& name, const Location& where) {
  // A table that the client does not download has its row type in the server, out of this tool's sight.
  const auto known = std::ranges::find(MasterTables(), name, &MasterTable::name);
  JsonArray rows;
  std::set<std::string> codes;
  for (const Value& row : build.GetSources().Table(name).Items()) {
    const std::string code = row["code"].Text();
    if (!codes.insert(code).second) row["code"].Fail(fmt::format("{} has the code '{}' twice", name, code));
    rows.push_back(known == MasterTables().end() ? row.ToJson() : CheckedRow(row, *known));
  }
  build.AddFile(fmt::format("masters/{}.json", name), Blob(SerializeJson(JsonObject{{name, std::move(rows)}})), where);
}

void BuildMasters(Build& build) {
  if (build.IsForTests()) return;
  std::map<std::string, std::string> firstFiles;
  for (const std::string& path : build.GetSources().Files(".yaml")) {
    if (path.starts_with(MASTERS_FOLDER) && path.ends_with("_masters.yaml")) firstFiles.emplace(BaseName(path), path);
  }
  const std::vector<std::pair<std::string, std::string>> tables(firstFiles.begin(), firstFiles.end());
  build.ForEach(tables.size(),
                [&](size_t i) { BuildTable(build, tables[i].first, {InternPath(tables[i].second), 1}); });
}

const bool REGISTERED = RegisterStep("masters", &BuildMasters);

}  // namespace
}  // namespace tunora::content
