#include "local_server/core/database.h"

#include "foundation/codecs/hash_calculator.h"

namespace tunora::local {
namespace {

constexpr const char* SCHEMA[] = {
    "create table if not exists players (id integer primary key)",
    "create table if not exists states (player_id integer, kind text, json text, primary key (player_id, kind))",
    ("create table if not exists devices (id integer primary key autoincrement, unique_id text unique, secret text,"
     " player_id integer)"),
    ("create table if not exists tokens (token text primary key, secret text, device_id integer,"
     " expires_at integer not null default 0)"),
    "create table if not exists nonces (token text, nonce text, ts integer, primary key (token, nonce))",
    ("create table if not exists answers (device_id integer, call text, body text, answered_at integer not null"
     " default 0, primary key (device_id, call))"),
};
/// After the columns that a file of an older server lacks have been added.
constexpr const char* INDEXES[] = {
    "create index if not exists nonces_by_ts on nonces (ts)",
    "create index if not exists answers_by_age on answers (answered_at)",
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
  // A file from before tokens ended and answers aged: what it holds is taken as new, and its tokens get a day, the
  // lifetime that their logins announced.
  const auto addTime = [this](const char* table, const char* column, int64_t seconds) {
    for (const auto& row : Query(fmt::format("pragma table_info({})", table)).rows) {
      if (row.at(1) == column) return;
    }
    Query(fmt::format("alter table {} add column {} integer not null default 0", table, column));
    Query(fmt::format("update {} set {} = cast(strftime('%s', 'now') as integer) + {}", table, column, seconds));
  };
  addTime("tokens", "expires_at", 24 * 60 * 60);
  addTime("answers", "answered_at", 0);
  for (const char* statement : INDEXES) Query(statement);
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
