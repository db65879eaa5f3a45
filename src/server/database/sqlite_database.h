#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/storage_fault.h"

struct sqlite3;

namespace tunora {

/// Says when it comes of a full or read-only storage.
class SqliteError : public engine::StorageError {
 public:
  SqliteError(int resultCode, const std::string& message);

  /// The file is no database that this key opens, or a damaged one.
  bool IsUnreadableFile() const;

 private:
  int m_resultCode;
};

/// One open SQLCipher file. Values only ever reach it bound to a statement's "?" marks. Throws SqliteError.
class SqliteDatabase {
 public:
  using Values = std::vector<std::string>;

  struct Table {
    std::vector<std::string> columns;
    /// Numbers come as their texts, and NULL as none.
    std::vector<std::vector<std::optional<std::string>>> rows;
  };

  /// Rolls back unless it is committed.
  class Transaction {
   public:
    explicit Transaction(SqliteDatabase& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    SqliteDatabase& m_database;
  };

  /// Creates the file and its folder if need be. An empty key leaves it unencrypted; a wrong one shows at first use.
  SqliteDatabase(const std::filesystem::path& file, const std::string& key);

  /// A file that could only be read when it was opened is opened again once it can be written, so that a write
  /// tried again after the storage has become writable is taken.
  Table Query(const std::string& sql, const Values& values = {});
  /// Runs the statement once for each of count lists of values, each filled in turn into the same list, so that a
  /// large table is neither held twice nor allocated for row by row.
  void ExecuteForEach(const std::string& sql, size_t count, const std::function<void(size_t, Values&)>& fill);

 private:
  void Open();
  void ReopenIfWritable();

  std::filesystem::path m_file;
  std::string m_key;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace tunora
