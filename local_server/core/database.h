#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tunora::local {

/// The server's one SQLite file, encrypted because it holds the devices' secrets. Throws std::runtime_error.
class Database {
 public:
  using Row = std::vector<std::string>;
  using Values = std::initializer_list<std::string>;

  /// Rolls back unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    Database& m_database;
  };

  /// Creates the file and its tables when they are missing.
  Database(const std::filesystem::path& file, const std::string& key);

  /// Runs one statement with the values bound to its "?" marks.
  std::vector<Row> Run(const std::string& sql, Values values = {});
  std::optional<Row> First(const std::string& sql, Values values = {});

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace tunora::local
