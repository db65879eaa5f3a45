#pragma once

#include <mutex>

#include "server/database/database_accessor.h"
#include "server/vo/base_master_vo.h"

namespace tunora {

/// The game's local database: master tables, the client's own tables and the user defaults, each in the store where
/// it belongs. A table that does not exist reads as empty. Safe on any thread. Throws SqliteError.
class GameDatabase {
 public:
  using Rows = std::vector<Shared<BaseMasterVO>>;
  using RowFactory = Shared<BaseMasterVO> (*)();
  using Condition = DatabaseAccessor::Condition;

  GameDatabase(std::string prefix, std::string key, bool forcePersistent);

  void ChangePrefix(std::string prefix);
  /// Where the player's store went when it could not be read, and a new one was begun; asked once.
  std::optional<std::filesystem::path> TakeSetAsideStore();

  void CreateUserDefault();
  void SetUserDefault(const std::string& key, const std::string& value);
  /// "" for a key that was never written.
  std::string GetUserDefault(const std::string& key);

  void CreateMasterTable(const RecordType& type, bool shouldDrop);
  /// Replaces the table, all or nothing. Without rows it leaves the table as it is.
  void CreateMasterTableAndRecords(const RecordType& type, const Rows& rows);
  /// Inserts the row, or replaces the one with its code.
  void SetMaster(const RecordType& type, const BaseMasterVO& row);
  /// The same for several rows, in one write: all of them are stored, or none.
  void SetMasters(const RecordType& type, std::span<const BaseMasterVO* const> rows);
  /// In the order in which they were stored.
  Rows GetMasters(const RecordType& type, RowFactory create, const std::optional<Condition>& condition = {});
  int GetMasterNum(const RecordType& type);
  /// Whether the table has rows.
  bool IsExist(const RecordType& type) { return GetMasterNum(type) > 0; }

  /// The asset list and the versions of the downloads.
  void DeleteAssets();
  /// The user defaults and the persistent writable values.
  void DeleteUserDefault();
  /// The downloaded tables of this prefix, their versions, and what the game wrote beside them for the player.
  void DeleteCache();

 private:
  SqliteDatabase::Table Select(const DatabaseAccessor::Table& table, const std::optional<Condition>& condition);

  std::mutex m_lock;
  DatabaseAccessor m_databaseAccessor;
};

}  // namespace tunora
