#pragma once

#include <mutex>
#include <span>
#include <unordered_set>

#include "engine/device/storage_fault.h"
#include "server/master/master_cache.h"
#include "server/proxy/base_proxy.h"

namespace tunora {

struct BaseMasterVO;
class GameDatabase;
struct MasterTable;
struct MasterVersionsVO;

/// The keeper of the master data: downloads the tables that have changed, and builds and caches their records.
/// Looking up and writing are safe on any thread.
class MasterProxy : public BaseProxy, public IMasterFinder, public IMasterWriter {
 public:
  /// How many tables are asked for at once.
  static constexpr int API_STREAM_NUM = 4;

  /// Comes before any other call.
  void SetDatabase(std::shared_ptr<GameDatabase> database);

  /// `onFinish` runs only on success. The tables stored before a failure are not fetched again.
  void LoadAllMasters(Action<> onFinish);
  /// The same for the asset list alone.
  void LoadAssetsMasters(Action<> onFinish);

  /// Whether no download of the tables has ever finished.
  bool IsEmpty() const { return m_clientMasterVersion.empty(); }
  /// Whether the table of those records has rows.
  template <class T>
  bool IsExist() {
    return GetMastersCount<T>() > 0;
  }

  /// Empties the table of those records. Where the storage does not take that, it comes to what `kept` declares, as a
  /// write does: held for the run, the records are forgotten all the same; forgotten, they stay as the storage has
  /// them. Gives whether it was emptied.
  template <class T>
  bool DropMasterTable(const KeptValue& kept) {
    return DropTable(kept, MasterKind::Of<T>());
  }
  /// Every downloaded table but the asset list, and the versions that say they are stored, so that the next load
  /// fetches them all again. What the game writes for itself stays: what the player has seen and chosen on this
  /// device, and a play to take up again.
  void DeleteMasters();
  void DeleteAssetsMasters();
  void DeletePersistentMasters();
  /// The downloaded tables with what the game wrote for itself beside them: the player's choices and a play to take
  /// up again.
  void DeleteCacheMasters();
  /// Forgets everything that was read from the database.
  void Reset();

  std::string GetPersistentUserDefault(const std::string& key) const;
  /// Gives whether it was stored; one that the storage does not take comes to what `kept` declares, as a row does.
  bool SetPersistentUserDefault(const KeptValue& kept, const std::string& key, const std::string& value);

  /// As WriteMaster, for several records of one class, each with its row, in one write: all of them are stored, or
  /// none.
  template <class T>
  void WriteMasters(std::span<const Shared<T>> records, std::span<const typename T::Row* const> rows) {
    const std::vector<Shared<BaseMasterDTO>> bases(records.begin(), records.end());
    const std::vector<const BaseMasterVO*> baseRows(rows.begin(), rows.end());
    WriteRecords(MasterKind::Of<T>(), bases, baseRows);
  }

 private:
  struct Download;

  Shared<BaseMasterDTO> FindRecord(const MasterKind& kind, const std::string& code) override;
  std::vector<Shared<BaseMasterDTO>> FindRecords(const MasterKind& kind, const std::optional<Column>& column,
                                                 bool hasTimeLimit) override;
  int CountRecords(const MasterKind& kind) override;
  bool WriteRecord(const KeptValue& kept, const MasterKind& kind, const Shared<BaseMasterDTO>& record,
                   const BaseMasterVO& row, std::shared_ptr<const BaseMasterVO> again, Action<> then) override;
  /// Runs the write as `kept` declares (see KeptValue), and gives whether it was stored. The log names a value that
  /// was not kept once, until it is kept again. `hold` runs under the cache's lock, to bring what the run holds in
  /// step: with whether the value was stored, and whether the run holds it all the same. `writeAgain` runs where the
  /// player is asked to try again and does. Other errors go on.
  bool Store(const KeptValue& kept, const std::function<void()>& write,
             const std::function<void(bool isStored, bool isHeld)>& hold, Action<> writeAgain);
  void WriteRecords(const MasterKind& kind, std::span<const Shared<BaseMasterDTO>> records,
                    std::span<const BaseMasterVO* const> rows);
  std::vector<Shared<BaseMasterDTO>> BuildRecords(const MasterKind& kind, const std::optional<Column>& column);
  bool DropTable(const KeptValue& kept, const MasterKind& kind);

  void Load(bool isAssetsOnly, Action<> onFinish);
  bool NeedsToUpdate(bool isAssetsOnly) const;
  void ListChangedTables(Download& download, const MasterVersionsVO& versions);
  void RequestNextTables(const std::shared_ptr<Download>& download);
  void AddMasterRecords(const MasterTable& table, const Json& answer, const std::string& version);
  void Finish(const Download& download);

  std::string GetStoredVersion(const std::string& key);
  void StoreVersion(const std::string& key, const std::string& version);
  void SaveMasterVersion(const std::string& version);
  void SaveAssetVersion(const std::string& version);

  std::shared_ptr<GameDatabase> m_database;
  /// Re-entrant, since building a record looks up others.
  mutable std::recursive_mutex m_cacheLock;
  std::unordered_map<std::type_index, MasterCache> m_masterMaps;
  /// What the log has named as not kept, until it is kept again. Under the cache's lock.
  std::unordered_set<std::string> m_notKept;
  /// The user defaults that the storage did not take, held for the run. Under the cache's lock.
  std::unordered_map<std::string, std::string> m_heldUserDefaults;
  std::string m_clientMasterVersion;
  std::string m_clientAssetVersion;
};

}  // namespace tunora
