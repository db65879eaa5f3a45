#pragma once

#include "server/database/sqlite_database.h"

namespace tunora::local {

/// The server's one file, encrypted because it holds the devices' secrets.
class Database : public SqliteDatabase {
 public:
  using Row = std::vector<std::string>;

  /// Creates the file and its tables when they are missing.
  Database(const std::filesystem::path& file, const std::string& key);

  std::optional<Row> First(const std::string& sql, const Values& values = {});
};

}  // namespace tunora::local
