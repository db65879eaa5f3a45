/*
 * Serves master records from a cache per class over the local database, and downloads the tables
 * whose versions differ from the server's. A lookup locks the cache, asks the MasterCache of the
 * class and reads the database for what that lacks; building a record resolves its codes by
 * further lookups. Single writes go through Store, which decides what a failed write leaves
 * behind. A load asks for the version list, fetches the changed tables a few at a time and records
 * the overall versions once none is left. SetDatabase has to come first, since lookups and writes
 * go to that database.
 */
#include "server/master/master_proxy.h"

#include "engine/core/log.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/utils.h"
#include "server/api/api_loader.h"
#include "server/database/game_database.h"
#include "server/load/assets_master_dto.h"
#include "server/master/master_tables.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/base_master_vo.h"
#include "server/vo/local_master_vo.h"
#include "server/vo/system_vo.h"

namespace tunora {
namespace {

// A table's own version is stored under its name. For the asset list that is also the asset version.
constexpr char MASTER_VERSION_KEY[] = "master_versions";

// Two empty versions do not count as equal, so an unknown version leads to an update.
bool IsValidAndEquals(const std::string& a, const std::string& b) { return !a.empty() && a == b; }

}  // namespace

// The state of one load, shared by the callbacks of its requests. The load ends when waiting is
// empty and runningCount is 0, with no told table holding it back.
struct MasterProxy::Download {
  struct ChangedTable {
    const MasterTable* table;
    std::string version;
  };

  bool isAssetsOnly;
  Action<> onFinish;
  /// As they were when the tables were listed. If the server moves on meanwhile, the next load must notice.
  std::string masterVersion;
  std::string assetVersion;
  std::deque<ChangedTable> waiting;
  int runningCount = 0;
  /// The tables whose failure the player has been told of, and that have not been answered since.
  int toldCount = 0;
};

void MasterProxy::SetDatabase(std::shared_ptr<GameDatabase> database) {
  m_database = std::move(database);
  Reset();
}

// The order matters: the cache is emptied before the versions are read, or GetStoredVersion could
// answer from the previous contents, and the tables are created before it looks into them.
// GetStoredVersion takes m_cacheLock again on this thread, so the lock must be recursive.
void MasterProxy::Reset() {
  std::lock_guard lock(m_cacheLock);
  m_masterMaps.clear();
  for (const RecordType* writable : {&RecordTypeOf<PersistentWritableMasterVO>(), &RecordTypeOf<WritableMasterVO>(),
                                     &RecordTypeOf<LocalAssetsMasterVO>(), &RecordTypeOf<MusicResumeMasterVO>(),
                                     &RecordTypeOf<EventTrackingMasterVO>()}) {
    m_database->CreateMasterTable(*writable, false);
  }
  m_clientMasterVersion = GetStoredVersion(MASTER_VERSION_KEY);
  m_clientAssetVersion = GetStoredVersion(ASSETS_TABLE);
}

void MasterProxy::DeleteMasters() {
  for (const MasterTable& table : MasterTables()) {
    if (table.name == ASSETS_TABLE) continue;  // the downloads' own, which go with them
    m_database->CreateMasterTable(table.row, true);
    // An empty stored version differs from a filled one in the server's list, so ListChangedTables
    // picks the table again.
    StoreVersion(table.name, "");
  }
  StoreVersion(MASTER_VERSION_KEY, "");
  Reset();
}

void MasterProxy::DeleteAssetsMasters() {
  m_database->DeleteAssets();
  Reset();
}

void MasterProxy::DeleteCacheMasters() {
  m_database->DeleteCache();
  Reset();
}

void MasterProxy::DeletePersistentMasters() {
  m_database->DeleteUserDefault();
  {
    std::lock_guard lock(m_cacheLock);
    // GetPersistentUserDefault prefers held values, which would otherwise outlive the deletion.
    m_heldUserDefaults.clear();
  }
  Reset();
}

std::string MasterProxy::GetPersistentUserDefault(const std::string& key) const {
  {
    std::lock_guard lock(m_cacheLock);
    if (const auto held = m_heldUserDefaults.find(key); held != m_heldUserDefaults.end()) return held->second;
  }
  return m_database->GetUserDefault(key);
}

bool MasterProxy::SetPersistentUserDefault(const KeptValue& kept, const std::string& key, const std::string& value) {
  return Store(
      kept, [&] { m_database->SetUserDefault(key, value); },
      [&](bool isStored, bool isHeld) {
        // Once the value is stored, or is not to be held, an older held one must go, or it would
        // hide the database's value.
        if (isStored || !isHeld) return static_cast<void>(m_heldUserDefaults.erase(key));
        m_heldUserDefaults[key] = value;
      },
      [this, kept, key, value] { SetPersistentUserDefault(kept, key, value); });
}

// Records

Shared<BaseMasterDTO> MasterProxy::FindRecord(const MasterKind& kind, const std::string& code) {
  if (code.empty()) return nullptr;
  std::lock_guard lock(m_cacheLock);
  MasterCache& cache = m_masterMaps[kind.type];
  // True also for a code known to be missing, for which GetValue gives null without another query.
  if (cache.ContainsKey(code)) return cache.GetValue(code);

  const std::vector<Shared<BaseMasterDTO>> found = BuildRecords(kind, Column{"code", code});
  if (found.empty()) {
    cache.AddNotFoundKey(code);
    return nullptr;
  }
  // An unreleased record is returned but not cached, since ToArray would list it among the
  // released ones; the next lookup builds it again.
  if (found.front()->IsAppeared(ServerTime())) cache.AddMaster(found.front());
  return found.front();
}

std::vector<Shared<BaseMasterDTO>> MasterProxy::FindRecords(const MasterKind& kind, const std::optional<Column>& column,
                                                            bool hasTimeLimit) {
  std::lock_guard lock(m_cacheLock);
  MasterCache& cache = m_masterMaps[kind.type];
  // Count takes in hidden records. With 10 rows, 7 shown and 2 hidden make 9, so the table is read
  // whole; at 10 the cache answers. A column filter goes to the database each time.
  if (column || std::cmp_less(cache.Count(), CountRecords(kind))) {
    return cache.CreateMasters(BuildRecords(kind, column), hasTimeLimit, ServerTime());
  }
  return cache.ToArray(ServerTime(), [&](const std::string& code) { return FindRecord(kind, code); });
}

std::vector<Shared<BaseMasterDTO>> MasterProxy::BuildRecords(const MasterKind& kind,
                                                             const std::optional<Column>& column) {
  std::optional<GameDatabase::Condition> condition;
  if (column) condition = {column->name, column->value};
  std::vector<Shared<BaseMasterDTO>> records;
  for (const Shared<BaseMasterVO>& row : m_database->GetMasters(kind.row, kind.createRow, condition)) {
    records.emplace_back(kind.createRecord())->SetVO(row, *this);
  }
  return records;
}

int MasterProxy::CountRecords(const MasterKind& kind) { return m_database->GetMasterNum(kind.row); }

bool MasterProxy::WriteRecord(const KeptValue& kept, const MasterKind& kind, const Shared<BaseMasterDTO>& record,
                              const BaseMasterVO& row, std::shared_ptr<const BaseMasterVO> again, Action<> then) {
  const bool isStored = Store(
      kept, [&] { m_database->SetMaster(kind.row, row); },
      [&](bool, bool isHeld) {
        if (isHeld) m_masterMaps[kind.type].AddMaster(record);
      },
      [=, this, kind = &kind] { WriteRecord(kept, *kind, record, *again, again, then); });
  // After a failure that the player is asked about, this call leaves the callback to the repeated
  // WriteRecord, which runs it on success.
  if (isStored || kept.whenNotKept != WhenNotKept::AskToTryAgain) Utils::Call(then);
  return isStored;
}

// Runs write and hold under one lock, so that no lookup under that lock comes between them. A
// storage fault is kept from the caller unless whenNotKept is Thrown; other exceptions pass
// through, and hold does not run then. A stored value gives hold(true, true), HeldForTheRun gives
// hold(false, true), and the remaining choices give hold(false, false).
bool MasterProxy::Store(const KeptValue& kept, const std::function<void()>& write,
                        const std::function<void(bool isStored, bool isHeld)>& hold, Action<> writeAgain) {
  std::optional<StorageFault> fault;
  {
    std::lock_guard lock(m_cacheLock);
    const std::string what(kept.what);
    try {
      write();
      m_notKept.erase(what);
    } catch (const std::exception& error) {
      fault = StorageFaultOf(error);
      if (!fault || kept.whenNotKept == WhenNotKept::Thrown) throw;
      // Warns once per name until a write of it succeeds, so a repeated fault does not fill the
      // log.
      if (m_notKept.insert(what).second) Log::Warning("{} could not be kept: {}", what, error.what());
    }
    hold(!fault, !fault || kept.whenNotKept == WhenNotKept::HeldForTheRun);
  }
  // Reported after the lock is released, so that lookups need not wait for it.
  if (fault && kept.whenNotKept == WhenNotKept::AskToTryAgain) {
    Loader().ReportStorageFault(*fault, std::string(kept.what), Bind(this, std::move(writeAgain)));
  }
  return !fault;
}

void MasterProxy::WriteRecords(const MasterKind& kind, std::span<const Shared<BaseMasterDTO>> records,
                               std::span<const BaseMasterVO* const> rows) {
  std::lock_guard lock(m_cacheLock);
  m_database->SetMasters(kind.row, rows);
  for (const Shared<BaseMasterDTO>& record : records) m_masterMaps[kind.type].AddMaster(record);
}

bool MasterProxy::DropTable(const KeptValue& kept, const MasterKind& kind) {
  return Store(
      kept, [&] { m_database->CreateMasterTable(kind.row, true); },
      [&](bool, bool isHeld) {
        if (isHeld) m_masterMaps.erase(kind.type);
      },
      [this, kept, kind = &kind] { DropTable(kept, *kind); });
}

// Downloading

void MasterProxy::LoadAllMasters(Action<> onFinish) { Load(false, std::move(onFinish)); }

void MasterProxy::LoadAssetsMasters(Action<> onFinish) { Load(true, std::move(onFinish)); }

bool MasterProxy::NeedsToUpdate(bool isAssetsOnly) const {
  if (!IsValidAndEquals(ServerAssetVersion(), m_clientAssetVersion)) return true;
  return !isAssetsOnly && !IsValidAndEquals(ServerMasterVersion(), m_clientMasterVersion);
}

void MasterProxy::Load(bool isAssetsOnly, Action<> onFinish) {
  if (!NeedsToUpdate(isAssetsOnly))
    return Finish({isAssetsOnly, onFinish, ServerMasterVersion(), ServerAssetVersion()});

  // Otherwise the difference in versions would interrupt the very calls that remove it.
  SetClientMasterVersion("");
  SetClientAssetVersion("");
  RequestJson<MasterVersionsVO>("api/masters", [=, this](Shared<MasterVersionsVO> versions) {
    const auto download =
        std::make_shared<Download>(Download{isAssetsOnly, onFinish, ServerMasterVersion(), ServerAssetVersion()});
    if (NeedsToUpdate(isAssetsOnly)) ListChangedTables(*download, *versions);
    RequestNextTables(download);
  });
}

void MasterProxy::ListChangedTables(Download& download, const MasterVersionsVO& versions) {
  std::map<std::string, std::string> serverVersions;
  for (const Shared<MasterVersionVO>& entry : versions.masters) serverVersions[entry->name] = entry->version;
  if (serverVersions.empty()) return;

  for (const MasterTable& table : MasterTables()) {
    if (download.isAssetsOnly && table.name != ASSETS_TABLE) continue;
    const auto listed = serverVersions.find(table.name);
    if (listed == serverVersions.end()) {
      Debug::LogError("Not Found :" + table.name);
    } else if (listed->second != GetStoredVersion(table.name)) {
      download.waiting.push_back({&table, listed->second});
    }
  }
}

// Called at the start and by goOn after a table, it fills the free slots up to API_STREAM_NUM and
// finishes the load when nothing waits or runs.
void MasterProxy::RequestNextTables(const std::shared_ptr<Download>& download) {
  if (download->toldCount > 0) return;
  if (download->waiting.empty() && download->runningCount == 0) return Finish(*download);

  for (; !download->waiting.empty() && download->runningCount < API_STREAM_NUM; download->waiting.pop_front()) {
    // Copied, since pop_front removes the entry while its request still needs it.
    const Download::ChangedTable next = download->waiting.front();
    const auto store = [this, next](Shared<Json> answer) { AddMasterRecords(*next.table, *answer, next.version); };
    // A table whose failure the player is told of holds the load: the tables still under way finish it no more, and
    // it fails for that table's reason, unless the player tries again and the table comes (or, where its answer could
    // not be stored, is read again).
    struct Told {
      bool isTold = false;
      Action<> onFinish;
    };
    const auto told = std::make_shared<Told>();
    // Say tables A and B are both told, A first: A keeps the load's onFinish, B an empty one, and
    // toldCount is 2. If B comes first, toldCount drops to 1 and the load stays held; when A
    // comes, it drops to 0, onFinish goes back and the next tables are requested.
    const auto goOn = [this, download, told] {
      --download->runningCount;
      if (std::exchange(told->isTold, false)) {
        --download->toldCount;
        if (told->onFinish) download->onFinish = std::move(told->onFinish);
      }
      RequestNextTables(download);
    };
    ++download->runningCount;
    const auto fail = [download, told] {
      // A second failure of the same table must not count again, nor replace the kept onFinish
      // with the emptied one.
      if (std::exchange(told->isTold, true)) return;
      ++download->toldCount;
      told->onFinish = std::exchange(download->onFinish, nullptr);
    };
    RequestJsonOnBgThread<Json>("/api/masters/" + next.table->name, CreateGetRequest(), store, goOn, fail);
  }
}

// The answer holds the rows as an array under the table's name. The cache is cleared last, since a
// lookup before the rows are stored could cache old records again.
void MasterProxy::AddMasterRecords(const MasterTable& table, const Json& answer, const std::string& version) {
  GameDatabase::Rows rows;
  for (const Json& row : answer.at(table.name).as_array()) {
    ReadValue(table.row, rows.emplace_back(table.createRow()).Get(), row);
  }
  m_database->CreateMasterTableAndRecords(table.row, rows);
  // Only now, so that a run that ends before this point fetches the table again.
  StoreVersion(table.name, version);

  // A record of any class may hold records of this table, or the knowledge that one was missing.
  std::lock_guard lock(m_cacheLock);
  if (table.name != ASSETS_TABLE) return m_masterMaps.clear();
  m_masterMaps.erase(typeid(AssetsMasterDTO));
}

void MasterProxy::Finish(const Download& download) {
  if (!download.isAssetsOnly) SaveMasterVersion(download.masterVersion);
  SaveAssetVersion(download.assetVersion);
  Utils::Call(download.onFinish);
}

// Versions

std::string MasterProxy::GetStoredVersion(const std::string& key) {
  if (key == ASSETS_TABLE) {
    const auto record = FindMaster<LocalAssetsMasterDTO>(key);
    return record ? record->Version() : "";
  }
  const auto record = FindMaster<WritableMasterDTO>(key);
  return record ? record->Value() : "";
}

void MasterProxy::StoreVersion(const std::string& key, const std::string& version) {
  if (key == ASSETS_TABLE) return MakeShared<LocalAssetsMasterDTO>()->UpdateVersion(key, version, *this);
  // Stored with the table that it names, or not at all.
  static constexpr KeptValue VERSION{"A table's version", WhenNotKept::Thrown};
  MakeShared<WritableMasterDTO>()->UpdateKeyValue(VERSION, key, version, *this);
}

void MasterProxy::SaveMasterVersion(const std::string& version) {
  if (version.empty()) return Debug::LogError("ServerMasterVersion is empty.");
  // The database is written only on a change, but SetClientMasterVersion runs regardless, since
  // Load may have set it to empty.
  if (std::exchange(m_clientMasterVersion, version) != version) StoreVersion(MASTER_VERSION_KEY, version);
  SetClientMasterVersion(version);
}

void MasterProxy::SaveAssetVersion(const std::string& version) {
  // The last stored version stays, and NeedsToUpdate remains true while the server's is empty.
  if (version.empty()) return Debug::LogError("ServerAssetVersion is empty.");
  if (std::exchange(m_clientAssetVersion, version) != version) StoreVersion(ASSETS_TABLE, version);
  SetClientAssetVersion(version);
}

}  // namespace tunora
