/*
 * Runs SQL on one SQLCipher connection: a statement is prepared, its values are bound as texts,
 * and it is stepped to its end, with an unexpected result code thrown as SqliteError. Query and
 * ExecuteForEach first see whether a read-only connection can be replaced, which has to happen
 * before a statement is prepared on it. A Transaction works on the same connection, so whatever
 * runs there between its beginning and its end belongs to it.
 */
#include "server/database/sqlite_database.h"

#include <unistd.h>

#include <sqlcipher/sqlite3.h>

#include "engine/format/strings.h"

namespace tunora {
namespace {

sqlite3* OpenFile(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  if (result == SQLITE_OK) return connection;
  // SQLite usually gives a connection even when opening fails, and it has to be closed; closing
  // null does nothing.
  sqlite3_close(connection);
  // A new store in a folder that cannot be written is a write that the storage does not take.
  if (result == SQLITE_CANTOPEN && !std::filesystem::exists(file) && access(file.parent_path().c_str(), W_OK) != 0) {
    // FaultOf knows no fault for SQLITE_CANTOPEN, so this code is what makes the error count as
    // read-only storage.
    throw SqliteError(SQLITE_READONLY, "cannot create " + file.string());
  }
  throw SqliteError(result, "cannot open " + file.string());
}

class Statement {
 public:
  Statement(sqlite3* connection, const std::string& sql) : m_connection(connection) {
    // Only the first statement in the text is compiled. On failure SQLite leaves m_statement null,
    // so nothing is left to finalize though the destructor does not run.
    Check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &m_statement, nullptr), SQLITE_OK);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(m_statement); }

  SqliteDatabase::Table Run(const SqliteDatabase::Values& values) {
    Bind(values);
    SqliteDatabase::Table table;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(m_statement)) == SQLITE_ROW) table.rows.push_back(ReadRow());
    Check(result, SQLITE_DONE);
    for (int i = 0; i < ColumnCount(); ++i) table.columns.emplace_back(sqlite3_column_name(m_statement, i));
    return table;
  }

  /// For a statement that gives no rows.
  void Execute(const SqliteDatabase::Values& values) {
    Bind(values);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(m_statement)) == SQLITE_ROW) {
    }
    Check(result, SQLITE_DONE);
  }

 private:
  void Bind(const SqliteDatabase::Values& values) {
    // A statement that has been stepped takes no new values until it is reset. Reset keeps the old
    // bindings, so each list must fill all the marks.
    sqlite3_reset(m_statement);
    int position = 0;
    for (const std::string& value : values) {
      const int size = static_cast<int>(value.size());
      // Marks count from 1. SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the
      // list must stay unchanged until the stepping ends.
      Check(sqlite3_bind_text(m_statement, ++position, value.data(), size, SQLITE_STATIC), SQLITE_OK);
    }
  }

  int ColumnCount() const { return sqlite3_column_count(m_statement); }

  std::vector<std::optional<std::string>> ReadRow() const {
    std::vector<std::optional<std::string>> row(ColumnCount());
    for (int i = 0; i < ColumnCount(); ++i) {
      // The text is copied because SQLite's pointer does not outlast the next step.
      if (const unsigned char* text = sqlite3_column_text(m_statement, i)) row[i] = reinterpret_cast<const char*>(text);
    }
    return row;
  }

  void Check(int result, int expected) const {
    if (result != expected) throw SqliteError(result, sqlite3_errmsg(m_connection));
  }

  sqlite3* m_connection;
  sqlite3_stmt* m_statement = nullptr;
};

std::optional<StorageFault> FaultOf(int resultCode) {
  // The low byte is the primary code: the extended SQLITE_READONLY_DBMOVED, 1032, gives 1032 &
  // 0xff = 8, which is SQLITE_READONLY.
  switch (resultCode & 0xff) {
    case SQLITE_FULL: return StorageFault::Full;
    case SQLITE_READONLY: return StorageFault::ReadOnly;
    default: return std::nullopt;
  }
}

}  // namespace

SqliteError::SqliteError(int resultCode, const std::string& message)
    : StorageError(fmt::format("database error {}: {}", resultCode, message), FaultOf(resultCode)),
      m_resultCode(resultCode) {}

bool SqliteError::IsUnreadableFile() const { return m_resultCode == SQLITE_NOTADB || m_resultCode == SQLITE_CORRUPT; }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, const std::string& key)
    : m_file(file), m_key(key), m_connection(nullptr, sqlite3_close) {
  Open();
}

void SqliteDatabase::Open() {
  // The new connection is opened before reset closes the old one, so if opening throws, the old
  // one stays in use.
  m_connection.reset(OpenFile(m_file));
  sqlite3* connection = m_connection.get();
  // A pragma takes no bound values.
  if (!m_key.empty()) Statement(connection, fmt::format("PRAGMA key = '{}';", ReplaceAll(m_key, "'", "''"))).Run({});
  // Must follow the key and come before the first read of the file, which is when SQLCipher
  // derives the key with these settings.
  Statement(connection, "PRAGMA cipher_compatibility = 3;").Run({});
}

// SQLite opens a file that cannot be written for reading only, and keeps it so.
void SqliteDatabase::ReopenIfWritable() {
  if (sqlite3_db_readonly(m_connection.get(), "main") != 1 || access(m_file.c_str(), W_OK) != 0) return;
  // With autocommit off a transaction is open, and reopening would lose it.
  if (!sqlite3_get_autocommit(m_connection.get())) return;
  Open();
}

SqliteDatabase::Table SqliteDatabase::Query(const std::string& sql, const Values& values) {
  ReopenIfWritable();
  return Statement(m_connection.get(), sql).Run(values);
}

void SqliteDatabase::ExecuteForEach(const std::string& sql, size_t count,
                                    const std::function<void(size_t, Values&)>& fill) {
  ReopenIfWritable();
  // Prepared once for all the lists. There is no transaction here: if the third list fails outside
  // of one, the first two stay stored.
  Statement statement(m_connection.get(), sql);
  Values values;
  for (size_t i = 0; i < count; ++i) {
    fill(i, values);
    statement.Execute(values);
  }
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : m_database(database) {
  // SQLite does not nest transactions, so a second one begun on this connection throws here and
  // leaves the first as it was.
  m_database.Query("BEGIN TRANSACTION");
}

SqliteDatabase::Transaction::~Transaction() {
  sqlite3* connection = m_database.m_connection.get();
  // Autocommit is on again after a commit, or when SQLite has rolled back by itself after an
  // error. sqlite3_exec is used because Query can throw, which a destructor must not.
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Transaction::Commit() { m_database.Query("COMMIT TRANSACTION"); }

}  // namespace tunora
