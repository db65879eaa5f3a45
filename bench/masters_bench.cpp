// A large master table from the JSON of an answer into the game's database, against bare inserts of the same rows.

#include <sqlcipher/sqlite3.h>

#include "bench/benches.h"
#include "bench/rig/bench_rig.h"
#include "engine/assets/resources.h"
#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "foundation/files/file_utils.h"
#include "foundation/settings/settings.h"
#include "server/database/game_database.h"
#include "server/master/master_tables.h"

namespace tunora::bench {
namespace {

constexpr char TABLE[] = "music_masters";
constexpr char PREFIX[] = "bench";

const MasterTable& TableNamed(const std::string& name) {
  const auto& tables = MasterTables();
  const auto found = std::ranges::find(tables, name, &MasterTable::name);
  if (found == tables.end()) throw std::runtime_error("No master table " + name);
  return *found;
}

/// The sample game's rows, again and again, each copy with codes of its own.
std::string MakeAnswer(int rows) {
  const Json built = ParseJson(ReadFileText(Resources::ContentFolder() / "masters" / (std::string(TABLE) + ".json")));
  const JsonArray& sample = built.at(TABLE).as_array();
  JsonArray all;
  for (int i = 0; i < rows; ++i) {
    // The row is a copy, so the sample stays as it was. With 3 sample rows, i = 4 copies sample 1
    // and ends its code in _4; as i never repeats, no two codes are equal.
    JsonObject row = sample[static_cast<size_t>(i) % sample.size()].as_object();
    row["code"] = fmt::format("{}_{}", FromJson<std::string>(row.at("code")), i);
    all.push_back(std::move(row));
  }
  return SerializeJson(JsonObject{{TABLE, std::move(all)}});
}

// Stepping a statement reports a row or the end with codes other than SQLITE_OK, so those two
// count as success as well.
void Check(int result, sqlite3* connection) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(fmt::format("SQLite: {}", sqlite3_errmsg(connection)));
  }
}

struct Connection {
  Connection(const std::filesystem::path& file, const std::string& key) {
    Check(sqlite3_open(file.c_str(), &handle), handle);
    // SQLCipher needs the key before the first read of the file, and the compatibility after the
    // key: version 3 settings, under which the game's file is read and the bare one written alike.
    Run(fmt::format("PRAGMA key = '{}';", key));
    Run("PRAGMA cipher_compatibility = 3;");
  }
  ~Connection() { sqlite3_close(handle); }
  void Run(const std::string& sql) const {
    Check(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), handle);
  }

  sqlite3* handle = nullptr;
};

// Borrows the connection, so it must be declared after it: locals are destroyed in reverse, and
// sqlite3_close refuses while a statement is not finalized.
struct Statement {
  Statement(const Connection& connection, const std::string& sql) : owner(connection.handle) {
    Check(sqlite3_prepare_v2(owner, sql.c_str(), -1, &handle, nullptr), owner);
  }
  ~Statement() { sqlite3_finalize(handle); }

  sqlite3* owner;
  sqlite3_stmt* handle = nullptr;
};

/// The rows as the game stored them, with the statements that made its table.
struct StoredTable {
  std::vector<std::string> schema;
  // Copies owned by this struct and freed in its destructor. A copied StoredTable would free the
  // same values twice, so it is passed by reference.
  std::vector<std::vector<sqlite3_value*>> rows;

  ~StoredTable() {
    for (const auto& row : rows) std::ranges::for_each(row, &sqlite3_value_free);
  }
};

void ReadStored(const std::filesystem::path& file, const std::string& key, const std::string& name,
                StoredTable& stored) {
  const Connection connection(file, key);
  // tbl_name also matches the table's indexes, so the bare insert pays for them too.
  const Statement schema(connection, fmt::format("select sql from sqlite_master where tbl_name = '{}'", name));
  while (sqlite3_step(schema.handle) == SQLITE_ROW) {
    // An index that SQLite made itself, for a primary key or a unique column, has no SQL text, and
    // making the table brings it back.
    if (const auto* sql = sqlite3_column_text(schema.handle, 0))
      stored.schema.emplace_back(reinterpret_cast<const char*>(sql));
  }
  const Statement rows(connection, fmt::format("select * from {}", name));
  while (sqlite3_step(rows.handle) == SQLITE_ROW) {
    auto& row = stored.rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(rows.handle); ++column) {
      // A column's value lasts only until the next step; the copy outlives the statement and keeps
      // its type, so InsertBare can bind it without converting it.
      row.push_back(sqlite3_value_dup(sqlite3_column_value(rows.handle, column)));
    }
  }
}

/// One transaction and one prepared statement, with the values bound as they are.
double InsertBare(const std::filesystem::path& file, const std::string& key, const std::string& name,
                  const StoredTable& stored) {
  // The time covers opening the file, making the table and the commit.
  const double start = WallSeconds();
  const Connection connection(file, key);
  connection.Run("BEGIN");
  for (const std::string& sql : stored.schema) connection.Run(sql);
  // Needs at least one row; 3 columns give the marks ?,?,?.
  const size_t columns = stored.rows.front().size();
  std::string marks = "?";
  for (size_t i = 1; i < columns; ++i) marks += ",?";
  const Statement insert(connection, fmt::format("insert into {} values ({})", name, marks));
  for (const auto& row : stored.rows) {
    for (size_t column = 0; column < columns; ++column) {
      // Parameters count from 1, columns from 0.
      Check(sqlite3_bind_value(insert.handle, static_cast<int>(column) + 1, row[column]), connection.handle);
    }
    Check(sqlite3_step(insert.handle), connection.handle);
    // A statement must be reset before it runs again; its old bindings stay, but each is replaced
    // by the next row's.
    sqlite3_reset(insert.handle);
  }
  connection.Run("COMMIT");
  return WallSeconds() - start;
}

}  // namespace

Json MeasureMasterImport(const std::filesystem::path& folder, int rows, int repeats) {
  Device::Install(std::make_unique<RecordingDevice>(DeviceFolders::Under(folder / "device")));
  const std::string key = Settings::Load(Settings::DefaultFile()).databaseKey;
  const MasterTable& table = TableNamed(TABLE);
  const std::string answer = MakeAnswer(rows);
  // The game names a table for its row's type.
  const std::string sqlName = table.row.name.substr(table.row.name.rfind(':') + 1);

  std::vector<double> game;
  std::vector<double> bare;
  for (int repeat = 0; repeat < repeats; ++repeat) {
    std::filesystem::remove_all(folder / "device");
    std::filesystem::remove_all(folder / "bare");
    std::filesystem::create_directories(folder / "bare");
    {
      // The block destroys the database object before ReadStored opens the file. The time taken
      // here covers parsing the JSON and building the records as well as storing them, while
      // constructing the database is left out.
      GameDatabase database(PREFIX, key, false);
      const double start = WallSeconds();
      const Json parsed = ParseJson(answer);
      GameDatabase::Rows records;
      for (const Json& row : parsed.at(table.name).as_array()) {
        ReadValue(table.row, records.emplace_back(table.createRow()).Get(), row);
      }
      database.CreateMasterTableAndRecords(table.row, records);
      game.push_back(WallSeconds() - start);
      if (database.GetMasterNum(table.row) != rows) throw std::runtime_error("The game stored other rows");
    }
    StoredTable stored;
    ReadStored(std::filesystem::path(FileUtils::TemporaryCachePath()) / (std::string(PREFIX) + "_cache"), key, sqlName,
               stored);
    if (std::ssize(stored.rows) != rows) throw std::runtime_error("The stored table has other rows");
    bare.push_back(InsertBare(folder / "bare" / "bare.db", key, sqlName, stored));
  }
  // The median: with 3 repeats, the middle time, so one slow repeat does not move the figure.
  const double gameSeconds = Percentile(game, 50);
  const double bareSeconds = Percentile(bare, 50);
  return JsonObject{{"rows", rows},
                    {"game_ms", gameSeconds * 1000},
                    {"bare_ms", bareSeconds * 1000},
                    {"ratio", gameSeconds / bareSeconds}};
}

}  // namespace tunora::bench
