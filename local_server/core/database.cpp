#include "local_server/core/database.h"

#include "foundation/codecs/hash_calculator.h"

namespace tunora::local {
namespace {

constexpr const char* SCHEMA[] = {
    "create table if not exists players (id integer primary key)",
    "create table if not exists states (player_id integer, kind text, json text, primary key (player_id, kind))",
    ("create table if not exists devices (id integer primary key autoincrement, unique_id text unique, secret text,"
     " player_id integer)"),
    "create table if not exists tokens (token text primary key, secret text, device_id integer)",
    "create table if not exists answers (device_id integer, call text, body text, primary key (device_id, call))",
};

/// A key in this form is used as it is, which spares the deliberately slow derivation from a pass phrase.
std::string RawKey(const std::string& key) {
  return fmt::format("x'{}'", ToHex(HashCalculator::CalculateSHA256(AsBytes(key))));
}

}  // namespace

Database::Database(const std::filesystem::path& file, const std::string& key) : SqliteDatabase(file, RawKey(key)) {
  Query("pragma journal_mode = wal");
  Query("pragma synchronous = normal");
  Transaction transaction(*this);
  for (const char* statement : SCHEMA) Query(statement);
  transaction.Commit();
}

std::optional<Database::Row> Database::First(const std::string& sql, const Values& values) {
  const Table table = Query(sql, values);
  if (table.rows.empty()) return std::nullopt;
  Row row;
  for (const std::optional<std::string>& value : table.rows.front()) row.push_back(value.value_or(""));
  return row;
}

}  // namespace tunora::local
