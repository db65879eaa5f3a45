#include "local_server/core/database.h"

#include <sqlite3.h>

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

sqlite3* Open(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* connection = nullptr;
  sqlite3_open(file.c_str(), &connection);  // A failure shows in the first statement.
  return connection;
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "");
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, const std::string& key)
    : m_connection(Open(file), sqlite3_close) {
  // A raw key spares the deliberately slow derivation from a pass phrase.
  Run(fmt::format("pragma key = \"x'{}'\"", ToHex(HashCalculator::CalculateSHA256(AsBytes(key)))));
  Run("pragma journal_mode = wal");
  Run("pragma synchronous = normal");
  Transaction transaction(*this);
  for (const char* statement : SCHEMA) Run(statement);
  transaction.Commit();
}

std::vector<Database::Row> Database::Run(const std::string& sql, Values values) {
  const auto check = [this](int result, int expected) {
    if (result != expected) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(m_connection.get())));
  };

  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int position = 0;
  for (const std::string& value : values) {
    const int size = static_cast<int>(value.size());
    check(sqlite3_bind_text(statement, ++position, value.data(), size, SQLITE_STATIC), SQLITE_OK);
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  check(result, SQLITE_DONE);
  return rows;
}

std::optional<Database::Row> Database::First(const std::string& sql, Values values) {
  std::vector<Row> rows = Run(sql, values);
  return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

Database::Transaction::Transaction(Database& database) : m_database(database) { m_database.Run("begin"); }

Database::Transaction::~Transaction() {
  sqlite3* connection = m_database.m_connection.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "rollback", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { m_database.Run("commit"); }

}  // namespace tunora::local
