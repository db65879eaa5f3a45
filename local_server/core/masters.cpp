/*
 * Keeps each master table as JSON text with a short hash as its version, and parses it into typed
 * rows when they are first asked for. Files in the folder replace the empty tables that the
 * constructor starts with. Parsed rows and the master version derive from the text, so a changed
 * table must renew both.
 */
#include "local_server/core/masters.h"

#include "engine/device/file_io.h"
#include "foundation/codecs/hash_calculator.h"

namespace tunora::local {
namespace {

constexpr size_t VERSION_LENGTH = 12;

std::string VersionOf(std::string_view content) {
  return ToHex(HashCalculator::CalculateMD5(AsBytes(content))).substr(0, VERSION_LENGTH);
}

Masters::Table MakeTable(std::string json) {
  // Hashed before the move below gives the text away.
  std::string version = VersionOf(json);
  return {std::move(json), std::move(version)};
}

}  // namespace

Masters::Masters(const std::filesystem::path& folder) {
  // The client expects each of its tables to be listed, with or without rows.
  for (const MasterTable& table : MasterTables())
    m_tables[table.name] = MakeTable(fmt::format(R"({{"{}":[]}})", table.name));
  // With an error code, a folder that cannot be opened yields no files instead of throwing.
  std::error_code missingFolder;
  for (const auto& file : std::filesystem::directory_iterator(folder, missingFolder)) {
    if (file.path().extension() == ".json") m_tables[file.path().stem()] = MakeTable(ReadFileText(file.path()));
  }
  UpdateMasterVersion();
}

void Masters::SetTable(const std::string& name, std::string json) {
  m_tables[name] = MakeTable(std::move(json));
  // Destroys the parsed rows, so pointers and references from All, Find, Get or Where must not
  // outlive this call.
  m_parsed.clear();
  UpdateMasterVersion();
}

void Masters::UpdateMasterVersion() {
  std::string versions;
  for (const auto& [name, table] : m_tables) {
    // A change to the assets alone moves only AssetVersion.
    if (name != ASSETS_TABLE) versions += name + table.version;
  }
  m_masterVersion = VersionOf(versions);
}

const Masters::ParsedTable& Masters::Parsed(const RecordType& rowType, RowParser parse) const {
  if (const auto known = m_parsed.find(&rowType); known != m_parsed.end()) return known->second;

  const std::string name = MasterTableName(rowType);
  const auto table = m_tables.find(name);
  const Json rows = table == m_tables.end() ? JsonArray() : ParseJson(table->second.json).at(name);
  ParsedTable parsed{.rows = parse(rows)};
  size_t index = 0;
  for (const Json& row : rows.as_array()) {
    if (const Json* code = row.as_object().if_contains("code"))
      parsed.indexByCode[FromJson<std::string>(*code)] = index;
    // Rows without a code count too, which keeps the index in step with the parsed rows.
    ++index;
  }
  return m_parsed[&rowType] = std::move(parsed);
}

void Masters::RefuseUnknown(const RecordType& rowType, const std::string& code) {
  throw Refusal(fmt::format("{} is not in {}.", Quoted(code), MasterTableName(rowType)));
}

}  // namespace tunora::local
