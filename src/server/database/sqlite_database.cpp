#include "server/database/sqlite_database.h"

#include <sqlcipher/sqlite3.h>

#include "engine/format/strings.h"

namespace tunora {
namespace {

sqlite3* Open(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  if (result == SQLITE_OK) return connection;
  sqlite3_close(connection);
  throw SqliteError(result, "cannot open " + file.string());
}

class Statement {
 public:
  Statement(sqlite3* connection, const std::string& sql) : m_connection(connection) {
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
    sqlite3_reset(m_statement);
    int position = 0;
    for (const std::string& value : values) {
      const int size = static_cast<int>(value.size());
      Check(sqlite3_bind_text(m_statement, ++position, value.data(), size, SQLITE_STATIC), SQLITE_OK);
    }
  }

  int ColumnCount() const { return sqlite3_column_count(m_statement); }

  std::vector<std::optional<std::string>> ReadRow() const {
    std::vector<std::optional<std::string>> row(ColumnCount());
    for (int i = 0; i < ColumnCount(); ++i) {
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

}  // namespace

SqliteError::SqliteError(int resultCode, const std::string& message)
    : std::runtime_error(fmt::format("database error {}: {}", resultCode, message)), m_resultCode(resultCode) {}

bool SqliteError::IsUnreadableFile() const { return m_resultCode == SQLITE_NOTADB || m_resultCode == SQLITE_CORRUPT; }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, const std::string& key)
    : m_connection(Open(file), sqlite3_close) {
  // A pragma takes no bound values.
  if (!key.empty()) Query(fmt::format("PRAGMA key = '{}';", ReplaceAll(key, "'", "''")));
  Query("PRAGMA cipher_compatibility = 3;");
}

SqliteDatabase::Table SqliteDatabase::Query(const std::string& sql, const Values& values) {
  return Statement(m_connection.get(), sql).Run(values);
}

void SqliteDatabase::ExecuteForEach(const std::string& sql, size_t count,
                                    const std::function<void(size_t, Values&)>& fill) {
  Statement statement(m_connection.get(), sql);
  Values values;
  for (size_t i = 0; i < count; ++i) {
    fill(i, values);
    statement.Execute(values);
  }
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : m_database(database) {
  m_database.Query("BEGIN TRANSACTION");
}

SqliteDatabase::Transaction::~Transaction() {
  sqlite3* connection = m_database.m_connection.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Transaction::Commit() { m_database.Query("COMMIT TRANSACTION"); }

}  // namespace tunora
