/*
 * Passes calls to one DatabaseAccessor while holding a mutex, and TableOf picks the store from the
 * record type, so callers do not name one. Row reads go through Select, which takes the lock
 * itself, and records are filled from its result after the lock is released. Writes hand over
 * borrowed record pointers, which must stay valid until the call returns.
 */
#include "server/database/game_database.h"

#include "server/vo/base_master_vo.h"
#include "server/vo/local_master_vo.h"

namespace tunora {
namespace {

using Store = DatabaseAccessor::Types;

constexpr char MASTER_INDEX[] = "code";
// Has to match a field of UserDefault, since it is both the table's index and the column that
// GetUserDefault searches.
constexpr char USER_DEFAULT_INDEX[] = "key";

// The type's name and its field names become the table and its columns, so after renaming one of
// them the rows already on a device are no longer found.
struct UserDefault {
  std::string key;
  std::string val;
  RECORD_FIELDS(key, val)
};

DatabaseAccessor::Table UserDefaultTable() { return {Store::Persistent, RecordTypeOf<UserDefault>()}; }

// Compares addresses, so it relies on RecordTypeOf giving the same object for a type each time. A
// type not named here goes to the cache store, and its rows go with DeleteCache.
DatabaseAccessor::Table TableOf(const RecordType& type) {
  if (&type == &RecordTypeOf<AssetsMasterVO>() || &type == &RecordTypeOf<LocalAssetsMasterVO>()) {
    return {Store::SharedCache, type};
  }
  return {&type == &RecordTypeOf<PersistentWritableMasterVO>() ? Store::Persistent : Store::Cache, type};
}

}  // namespace

GameDatabase::GameDatabase(std::string prefix, std::string key, bool forcePersistent)
    : m_databaseAccessor(std::move(prefix), std::move(key), forcePersistent) {}

void GameDatabase::ChangePrefix(std::string prefix) {
  std::lock_guard lock(m_lock);
  m_databaseAccessor.ChangePrefix(std::move(prefix));
}

std::optional<std::filesystem::path> GameDatabase::TakeSetAsideStore() {
  std::lock_guard lock(m_lock);
  return m_databaseAccessor.TakeSetAsideStore();
}

void GameDatabase::CreateUserDefault() {
  std::lock_guard lock(m_lock);
  m_databaseAccessor.CreateTable(UserDefaultTable(), USER_DEFAULT_INDEX);
}

void GameDatabase::SetUserDefault(const std::string& key, const std::string& value) {
  const UserDefault row{key, value};
  std::lock_guard lock(m_lock);
  m_databaseAccessor.SetRecord(UserDefaultTable(), &row);
}

std::string GameDatabase::GetUserDefault(const std::string& key) {
  // m_lock must not be held here: Select locks it, and one thread cannot lock a std::mutex twice.
  const SqliteDatabase::Table found = Select(UserDefaultTable(), Condition{USER_DEFAULT_INDEX, key});
  UserDefault row;
  if (!found.rows.empty()) DatabaseAccessor::ReadRecord(RecordTypeOf<UserDefault>(), found, 0, &row);
  return row.val;
}

void GameDatabase::CreateMasterTable(const RecordType& type, bool shouldDrop) {
  std::lock_guard lock(m_lock);
  if (shouldDrop) return m_databaseAccessor.ReplaceTable(TableOf(type), MASTER_INDEX, {});
  m_databaseAccessor.CreateTable(TableOf(type), MASTER_INDEX);
}

void GameDatabase::CreateMasterTableAndRecords(const RecordType& type, const Rows& rows) {
  // Going on without rows would empty the table through ReplaceTable.
  if (rows.empty()) return;
  std::vector<const void*> records;
  for (const Shared<BaseMasterVO>& row : rows) records.push_back(&*row);
  std::lock_guard lock(m_lock);
  m_databaseAccessor.ReplaceTable(TableOf(type), MASTER_INDEX, records);
}

void GameDatabase::SetMaster(const RecordType& type, const BaseMasterVO& row) {
  std::lock_guard lock(m_lock);
  m_databaseAccessor.SetRecord(TableOf(type), &row);
}

void GameDatabase::SetMasters(const RecordType& type, std::span<const BaseMasterVO* const> rows) {
  const std::vector<const void*> records(rows.begin(), rows.end());
  std::lock_guard lock(m_lock);
  m_databaseAccessor.SetRecordsTogether(TableOf(type), records);
}

SqliteDatabase::Table GameDatabase::Select(const DatabaseAccessor::Table& table,
                                           const std::optional<Condition>& condition) {
  std::lock_guard lock(m_lock);
  // The check and the read share one lock, so no other call can drop the table between them.
  if (!m_databaseAccessor.HasTable(table)) return {};
  return m_databaseAccessor.GetRecords(table, condition);
}

GameDatabase::Rows GameDatabase::GetMasters(const RecordType& type, RowFactory create,
                                            const std::optional<Condition>& condition) {
  const SqliteDatabase::Table found = Select(TableOf(type), condition);
  Rows rows;
  for (size_t i = 0; i < found.rows.size(); ++i) {
    // The record that create makes must be of the given type, as the void pointer carries nothing
    // to check it by.
    DatabaseAccessor::ReadRecord(type, found, i, rows.emplace_back(create()).Get());
  }
  return rows;
}

int GameDatabase::GetMasterNum(const RecordType& type) {
  std::lock_guard lock(m_lock);
  return m_databaseAccessor.HasTable(TableOf(type)) ? m_databaseAccessor.GetRecordNum(TableOf(type)) : 0;
}

void GameDatabase::DeleteAssets() {
  std::lock_guard lock(m_lock);
  m_databaseAccessor.DeleteDB(Store::SharedCache);
}

void GameDatabase::DeleteCache() {
  std::lock_guard lock(m_lock);
  m_databaseAccessor.DeleteDB(Store::Cache);
}

void GameDatabase::DeleteUserDefault() {
  std::lock_guard lock(m_lock);
  m_databaseAccessor.DeleteDB(Store::Persistent);
  // The emptied store has no tables, so this one is made again under the same lock, and no other
  // call meets the store without it.
  m_databaseAccessor.CreateTable(UserDefaultTable(), USER_DEFAULT_INDEX);
}

}  // namespace tunora
