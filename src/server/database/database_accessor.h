#pragma once

#include <array>

#include "engine/core/value_type.h"
#include "server/database/sqlite_database.h"

namespace tunora {

/// Owns the client's three stores, and maps flat record types to tables: a table is named after its type, and has a
/// column for each field. Texts are stored URL-escaped. It has no lock of its own.
class DatabaseAccessor {
 public:
  enum class Types { Persistent, Cache, SharedCache };

  struct Table {
    Types store;
    const RecordType& type;
  };

  struct Condition {
    std::string column;
    std::string value;
  };

  /// With `forcePersistent` the two cache stores are kept in the data folder too.
  DatabaseAccessor(std::string prefix, std::string key, bool forcePersistent);

  /// Opens the persistent and cache stores of that prefix. The shared one stays.
  void ChangePrefix(std::string prefix);
  /// Leaves an empty store under the same name.
  void DeleteDB(Types store);
  /// Where the persistent store was moved when it could not be read as it was opened, and a new one begun; none when
  /// that has not happened since the last call.
  std::optional<std::filesystem::path> TakeSetAsideStore() { return std::exchange(m_setAsideStore, {}); }

  /// Keeps an existing table as it is.
  void CreateTable(const Table& table, const std::string& indexColumn);
  /// Drops the table and creates it with these records, all or nothing. Of two with one index value the last stays.
  void ReplaceTable(const Table& table, const std::string& indexColumn, std::span<const void* const> records);
  void SetRecord(const Table& table, const void* record);
  /// Inserts or replaces the records in one transaction: all of them are stored, or none.
  void SetRecordsTogether(const Table& table, std::span<const void* const> records);

  bool HasTable(const Table& table);
  SqliteDatabase::Table GetRecords(const Table& table, const std::optional<Condition>& condition);
  int GetRecordNum(const Table& table);

  /// Fills a record from a row that GetRecords gave. A missing column and a NULL leave their fields as they are.
  static void ReadRecord(const RecordType& type, const SqliteDatabase::Table& rows, size_t index, void* record);

 private:
  void CreateDB(Types store);
  void BeginPersistent();
  /// Opens the store's file, and says why it cannot be read, if it cannot.
  std::optional<std::string> FailureOf(Types store, const std::filesystem::path& file);
  std::filesystem::path FileOf(Types store) const;
  SqliteDatabase& Store(Types store) { return m_databases[static_cast<size_t>(store)].value(); }
  void SetRecords(const Table& table, std::span<const void* const> records);

  std::string m_prefix;
  std::string m_key;
  bool m_forcePersistent;
  std::array<std::optional<SqliteDatabase>, 3> m_databases;
  std::optional<std::filesystem::path> m_setAsideStore;
};

}  // namespace tunora
