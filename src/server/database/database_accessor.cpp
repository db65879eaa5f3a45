#include "server/database/database_accessor.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/format/date_time.h"
#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "engine/format/url.h"
#include "foundation/files/file_utils.h"

namespace tunora {
namespace {

/// Without its namespace or enclosing class.
std::string TableName(const RecordType& type) { return type.name.substr(type.name.rfind(':') + 1); }

/// Some fields are named like SQL's keywords.
std::string Quoted(const std::string& name) { return '`' + ReplaceAll(name, "`", "``") + '`'; }

const char* ColumnType(const RecordField& field) {
  if (field.type().kind == ValueKind::Text) return "TEXT";
  return field.type().kind == ValueKind::Float ? "REAL" : "INTEGER";
}

[[noreturn]] void RejectField(const RecordField& field) {
  throw std::invalid_argument(fmt::format("the field {} cannot be a column", field.name));
}

/// Into text, which keeps the buffer of the one that it replaces.
void WriteField(const RecordField& field, const void* record, std::string& text) {
  const void* value = field.In(record);
  text.clear();
  switch (field.type().kind) {
    case ValueKind::Text: EscapeUrlInto(*static_cast<const std::string*>(value), text); break;
    case ValueKind::Bool: text += *static_cast<const bool*>(value) ? '1' : '0'; break;
    case ValueKind::Enum:
    case ValueKind::Int32: fmt::format_to(std::back_inserter(text), "{}", *static_cast<const int*>(value)); break;
    case ValueKind::Int64: fmt::format_to(std::back_inserter(text), "{}", *static_cast<const int64_t*>(value)); break;
    case ValueKind::Float: fmt::format_to(std::back_inserter(text), "{:.7g}", *static_cast<const float*>(value)); break;
    case ValueKind::Double:
      fmt::format_to(std::back_inserter(text), "{:.15g}", *static_cast<const double*>(value));
      break;
    default: RejectField(field);
  }
}

void ReadField(const RecordField& field, const std::string& text, void* record) {
  void* value = field.In(record);
  switch (field.type().kind) {
    case ValueKind::Text: *static_cast<std::string*>(value) = UnescapeUrl(text); break;
    case ValueKind::Bool: *static_cast<bool*>(value) = text != "0"; break;
    case ValueKind::Enum:
    case ValueKind::Int32: *static_cast<int*>(value) = ParseInt(text).value(); break;
    case ValueKind::Int64: *static_cast<int64_t*>(value) = ParseInt64(text).value(); break;
    case ValueKind::Float: *static_cast<float*>(value) = ParseFloat(text).value(); break;
    case ValueKind::Double: *static_cast<double*>(value) = ParseDouble(text).value(); break;
    default: RejectField(field);
  }
}

template <class Describe>
std::string JoinColumns(const RecordType& type, Describe describe) {
  std::vector<std::string> columns;
  std::ranges::transform(type.fields, std::back_inserter(columns), describe);
  return Join(columns, ", ");
}

/// Beside it, under a name that says when it was found: "link_data.damaged-2026-12-29-091954". (SQLite has dealt with
/// its journal as it opened it.)
std::filesystem::path SetAside(const std::filesystem::path& file) {
  const std::string suffix = ".damaged-" + DateTime::LocalFromUnix(Time::UnixSeconds()).ToString("yyyy-MM-dd-HHmmss");
  std::filesystem::path aside = file.string() + suffix;
  for (int count = 2; std::filesystem::exists(aside); ++count)
    aside = fmt::format("{}{}-{}", file.string(), suffix, count);
  std::filesystem::rename(file, aside);
  return aside;
}

}  // namespace

DatabaseAccessor::DatabaseAccessor(std::string prefix, std::string key, bool forcePersistent)
    : m_key(std::move(key)), m_forcePersistent(forcePersistent) {
  ChangePrefix(std::move(prefix));
  CreateDB(Types::SharedCache);
}

void DatabaseAccessor::ChangePrefix(std::string prefix) {
  m_prefix = std::move(prefix);
  CreateDB(Types::Persistent);
  CreateDB(Types::Cache);
}

std::filesystem::path DatabaseAccessor::FileOf(Types store) const {
  const bool isPersistent = store == Types::Persistent || m_forcePersistent;
  const std::filesystem::path folder = isPersistent ? FileUtils::PersistentDataPath() : FileUtils::TemporaryCachePath();
  if (store == Types::SharedCache) return folder / "assets";
  return folder / (m_prefix + (store == Types::Persistent ? "_data" : "_cache"));
}

// A cache that cannot be read is begun again, since the server gives all of it back. The player's own store holds the
// link to the account, which only a transfer code brings back: one that cannot be read is begun again too, but kept
// aside under a dated name, so that nothing in it is lost, and the game asks the player how to go on.
void DatabaseAccessor::CreateDB(Types store) {
  std::optional<SqliteDatabase>& database = m_databases[static_cast<size_t>(store)];
  const std::filesystem::path file = FileOf(store);
  const bool isBegun = store == Types::Persistent && !std::filesystem::exists(file);
  std::optional<std::string> failure = FailureOf(store, file);
  if (!failure) {
    if (isBegun) BeginPersistent();
    return;
  }
  database.reset();
  if (store == Types::Persistent) {
    m_setAsideStore = SetAside(file);
    Log::Warning("The store {} cannot be read ({}), and is kept as {}.", file.filename().string(), *failure,
                 m_setAsideStore->filename().string());
  } else {
    Log::Warning("The cache {} cannot be read ({}), and is made again.", file.filename().string(), *failure);
    std::filesystem::remove(file);
  }
  database.emplace(file, m_key);
  if (store == Types::Persistent) BeginPersistent();
}

// An empty player's store has lost what it held, so a new one is written at once. One that the storage does not take is
// not left behind empty, for a later start to take it for that.
void DatabaseAccessor::BeginPersistent() {
  try {
    Store(Types::Persistent).Query("PRAGMA user_version = 1");
  } catch (const SqliteError& error) {
    if (!error.Fault()) throw;
    m_databases[static_cast<size_t>(Types::Persistent)].reset();
    std::filesystem::remove(FileOf(Types::Persistent));
    throw;
  }
}

std::optional<std::string> DatabaseAccessor::FailureOf(Types store, const std::filesystem::path& file) {
  std::optional<SqliteDatabase>& database = m_databases[static_cast<size_t>(store)];
  // SQLite takes an empty file for a new database. The player's store is given its table of user defaults as soon as
  // it is begun, so an empty one has lost the account that it held.
  if (store == Types::Persistent && std::filesystem::exists(file) && std::filesystem::is_empty(file)) {
    return "it is empty";
  }
  try {
    database.emplace(file, m_key);
    if (store != Types::Persistent) {
      database->Query("select count(*) from sqlite_master");
      return std::nullopt;
    }
    // It is small, so it is read whole: a damaged page would otherwise show only when the game reads it.
    const SqliteDatabase::Table check = database->Query("PRAGMA quick_check");
    if (check.rows.size() == 1 && check.rows[0][0] == "ok") return std::nullopt;
    return check.rows.empty() ? "" : check.rows[0][0].value_or("");
  } catch (const SqliteError& error) {
    if (!error.IsUnreadableFile()) throw;
    return error.what();
  }
}

void DatabaseAccessor::DeleteDB(Types store) {
  m_databases[static_cast<size_t>(store)].reset();
  std::filesystem::remove(FileOf(store));
  CreateDB(store);
}

void DatabaseAccessor::CreateTable(const Table& table, const std::string& indexColumn) {
  const std::string name = TableName(table.type);
  const std::string columns =
      JoinColumns(table.type, [](const RecordField& field) { return Quoted(field.name) + ' ' + ColumnType(field); });
  SqliteDatabase& store = Store(table.store);
  store.Query(fmt::format("create table if not exists {} ({})", name, columns));
  store.Query(fmt::format("create unique index if not exists {0}_index on {0}({1})", name, Quoted(indexColumn)));
}

void DatabaseAccessor::ReplaceTable(const Table& table, const std::string& indexColumn,
                                    std::span<const void* const> records) {
  SqliteDatabase::Transaction transaction(Store(table.store));
  Store(table.store).Query("drop table if exists " + TableName(table.type));
  CreateTable(table, indexColumn);
  SetRecords(table, records);
  transaction.Commit();
}

void DatabaseAccessor::SetRecord(const Table& table, const void* record) { SetRecords(table, {&record, 1}); }

void DatabaseAccessor::SetRecordsTogether(const Table& table, std::span<const void* const> records) {
  SqliteDatabase::Transaction transaction(Store(table.store));
  SetRecords(table, records);
  transaction.Commit();
}

void DatabaseAccessor::SetRecords(const Table& table, std::span<const void* const> records) {
  const std::string columns = JoinColumns(table.type, [](const RecordField& field) { return Quoted(field.name); });
  const std::string marks = JoinColumns(table.type, [](const RecordField&) { return "?"; });
  const std::string sql = fmt::format("replace into {} ({}) values ({})", TableName(table.type), columns, marks);
  Store(table.store).ExecuteForEach(sql, records.size(), [&](size_t i, SqliteDatabase::Values& values) {
    values.resize(table.type.fields.size());
    for (size_t column = 0; column < values.size(); ++column) {
      WriteField(table.type.fields[column], records[i], values[column]);
    }
  });
}

bool DatabaseAccessor::HasTable(const Table& table) {
  return !Store(table.store).Query("select 1 from sqlite_master where name = ?", {TableName(table.type)}).rows.empty();
}

SqliteDatabase::Table DatabaseAccessor::GetRecords(const Table& table, const std::optional<Condition>& condition) {
  const std::string select = "select * from " + TableName(table.type);
  if (!condition) return Store(table.store).Query(select);
  const std::string sql = fmt::format("{} where {} = ?", select, Quoted(condition->column));
  return Store(table.store).Query(sql, {EscapeUrl(condition->value)});
}

int DatabaseAccessor::GetRecordNum(const Table& table) {
  return std::stoi(*Store(table.store).Query("select count(*) from " + TableName(table.type)).rows.front().front());
}

void DatabaseAccessor::ReadRecord(const RecordType& type, const SqliteDatabase::Table& rows, size_t index,
                                  void* record) {
  for (size_t column = 0; column < rows.columns.size(); ++column) {
    const RecordField* field = type.Find(rows.columns[column]);
    const std::optional<std::string>& text = rows.rows[index][column];
    if (field && text) ReadField(*field, *text, record);
  }
}

}  // namespace tunora
