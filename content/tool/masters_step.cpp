#include "content/tool/build.h"
#include "content/tool/layout/schema.h"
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

/// Of every table, the empty ones that the client knows included.
using CodesByTable = std::map<std::string, std::set<std::string>>;

/// "ItemPackMaster" gives "item_pack_masters".
std::string TableOfCategory(const std::string& category) {
  std::string table;
  for (const char letter : category) {
    if (std::isupper(letter) && !table.empty()) table += '_';
    table += static_cast<char>(std::tolower(letter));
  }
  return table + "s";
}

/// The table that a column such as "required_item_master_code2" or "gain_master_code" refers to; empty for none.
std::string TableOfColumn(const Value& row, const std::string& column, const CodesByTable& codes) {
  const size_t stemEnd = column.find("_master_code");
  if (stemEnd == std::string::npos) return "";
  std::string stem = column.substr(0, stemEnd);
  for (const Value::Member& member : row.Members()) {
    if (member.key == stem + "_category") return TableOfCategory(member.value.Text());
  }
  while (!codes.contains(stem + "_masters")) {
    const size_t wordEnd = stem.find('_');
    if (wordEnd == std::string::npos) return "";
    stem.erase(0, wordEnd + 1);
  }
  return stem + "_masters";
}

void CheckReferences(const Value& row, const CodesByTable& codes) {
  for (const Value::Member& member : row.Members()) {
    const auto table = codes.find(TableOfColumn(row, member.key, codes));
    if (table == codes.end() || member.value.IsNull()) continue;
    const std::string code = member.value.Text();
    if (!code.empty() && !table->second.contains(code))
      member.value.Fail(fmt::format("{} has no code '{}'", table->first, code));
  }
}

void BuildTable(Build& build, const std::string& name, const Location& where, const CodesByTable& allCodes) {
  // A table that the client does not download has its row type in the server, out of this tool's sight.
  const auto known = std::ranges::find(MasterTables(), name, &MasterTable::name);
  JsonArray rows;
  std::set<std::string> codes;
  for (const Value& row : build.GetSources().Table(name).Items()) {
    const std::string code = row["code"].Text();
    if (!codes.insert(code).second) row["code"].Fail(fmt::format("{} has the code '{}' twice", name, code));
    CheckReferences(row, allCodes);
    rows.push_back(known == MasterTables().end() ? row.ToJson() : CheckedRow(row, *known));
  }
  build.AddFile(fmt::format("masters/{}.json", name), Blob(SerializeJson(JsonObject{{name, std::move(rows)}})), where);
}

/// The game and its server must know the tables that this tool does: a table that one lacked would go unread or
/// unserved, and one that this tool lacked would go unchecked.
void CheckTables(Build& build, const Schema& program, std::string_view who) {
  for (const auto& [name, row] : program.Tables()) {
    if (std::ranges::find(MasterTables(), name, &MasterTable::name) == MasterTables().end())
      build.Report(std::runtime_error(fmt::format("{} reads the table {}, which this tool does not know", who, name)));
  }
  for (const MasterTable& table : MasterTables()) {
    if (!program.Tables().contains(table.name))
      build.Report(std::runtime_error(fmt::format("{} does not know the table {}", who, table.name)));
  }
}

void BuildMasters(Build& build) {
  if (build.IsForTests()) return;
  CheckTables(build, build.GetSchema(), "The game");
  if (!build.Options().serverSchema.empty()) CheckTables(build, Schema(build.Options().serverSchema), "The server");
  std::map<std::string, std::string> firstFiles;
  for (const std::string& path : build.GetSources().Files(".yaml")) {
    if (path.starts_with(MASTERS_FOLDER) && path.ends_with("_masters.yaml")) firstFiles.emplace(BaseName(path), path);
  }
  const std::vector<std::pair<std::string, std::string>> tables(firstFiles.begin(), firstFiles.end());
  CodesByTable codes;
  for (const MasterTable& table : MasterTables()) codes[std::string(table.name)];
  for (const auto& [name, file] : tables) {
    for (const Value& row : build.GetSources().Table(name).Items()) codes[name].insert(row["code"].Text());
  }
  build.ForEach(tables.size(),
                [&](size_t i) { BuildTable(build, tables[i].first, {InternPath(tables[i].second), 1}, codes); });
}

const bool REGISTERED = RegisterStep("masters", &BuildMasters);

}  // namespace
}  // namespace tunora::content
