/*
 * Exercises GameDatabase on real files in a temporary folder, where UserDefault pairs go to
 * link_data in the data folder and master rows to link_cache in the cache folder. Several tests
 * close one database and then look at its files through a new one or the sqlcipher shell. An
 * unreadable cache is simply begun again, while an unreadable data file is first moved aside and
 * its path handed out once. The last test kills a writing process and accepts all the old rows or
 * all the new ones, but no mixture.
 */
#include "server/database/game_database.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/json.h"
#include "engine/device/recording_device.h"
#include "foundation/settings/settings.h"
#include "server/vo/base_master_vo.h"
#include "tests/support/temp_folder.h"

namespace tunora {
namespace {

struct SampleVO : BaseMasterVO {
  std::string code;
  int index = -1;
  int64_t time = 0;
  float rate = 0;
  bool flag = false;
  RECORD_FIELDS(code, index, time, rate, flag)
};

Shared<BaseMasterVO> CreateSample() { return MakeShared<SampleVO>(); }

// The codes run from "0" to count - 1, so a longer batch covers the codes of a shorter one, and
// the shared index tells which batch a row came from.
GameDatabase::Rows NumberedRows(int count, int index) {
  GameDatabase::Rows rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(MakeShared<SampleVO>(SampleVO{.code = std::to_string(i), .index = index}));
  return rows;
}

class GameDatabaseTest : public testing::Test {
 protected:
  // The folder member is already constructed when this body runs, and the destructor's body
  // removes the device before the folder member is destroyed.
  GameDatabaseTest() { Device::Install(std::make_unique<RecordingDevice>(DeviceFolders::Under(folder.Path()))); }
  ~GameDatabaseTest() override { Device::Install(nullptr); }

  GameDatabase Open() const { return {"link", key, false}; }

  /// What the sqlcipher shell prints.
  static std::string Shell(const std::filesystem::path& file, const std::string& sql) {
    // The SQL stands in double quotes for the command shell, so it must hold none itself. Errors
    // are merged into the output because one test looks for an error message there.
    FILE* pipe = popen(fmt::format("sqlcipher '{}' \"{}\" 2>&1", file.string(), sql).c_str(), "r");
    std::string output;
    // An int keeps EOF apart from a byte of value 0xFF.
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    pclose(pipe);
    return output;
  }

  const TempFolder folder;
  const std::string key = Settings::Current().databaseKey;
  const RecordType& type = RecordTypeOf<SampleVO>();
};

TEST_F(GameDatabaseTest, RowsComeBackAsTheyWereStored) {
  GameDatabase database = Open();
  EXPECT_TRUE(database.GetMasters(type, CreateSample).empty());

  // The code mixes a quote, SQL punctuation, URL characters and a non-ASCII letter, and the time
  // does not fit in 32 bits.
  const SampleVO row{.code = "a/b c'); --%+\u3042", .index = -7, .time = 5'000'000'000, .rate = 0.1f, .flag = true};
  // Both rows have the same code, and the lookup by code below finds just one, the later.
  database.CreateMasterTableAndRecords(type,
                                       {MakeShared<SampleVO>(SampleVO{.code = row.code}), MakeShared<SampleVO>(row)});
  // An empty list leaves the stored rows in place, or the lookups below would find nothing.
  database.CreateMasterTableAndRecords(type, {});
  for (const GameDatabase::Condition& condition : {GameDatabase::Condition{"code", row.code}, {"index", "-7"}}) {
    const GameDatabase::Rows found = database.GetMasters(type, CreateSample, condition);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(ToJson(static_cast<const SampleVO&>(*found[0])), ToJson(row));
  }
  // The quotes in the value are matched as text, so the condition fits no row.
  EXPECT_TRUE(database.GetMasters(type, CreateSample, {{"code", "' or ''='"}}).empty());
  EXPECT_THROW(database.GetMasters(type, CreateSample, {{"code` != `code", ""}}), SqliteError);
}

TEST_F(GameDatabaseTest, FilesOpenWithTheKeyAndNotWithout) {
  {
    // The inner scope closes the database before the shell opens its files.
    GameDatabase database = Open();
    database.CreateUserDefault();
    database.SetUserDefault("UUID", "a/b c");
    database.CreateMasterTableAndRecords(type, NumberedRows(3, 0));
  }
  const DeviceFolders& folders = Device::Current().Folders();
  const std::string unlock = fmt::format("pragma key = '{}';", key);
  // Values are stored URL-encoded, so "a/b c" becomes a%2fb+c. The bar is the shell's column
  // separator.
  EXPECT_EQ(Shell(folders.data / "link_data", unlock + "select * from UserDefault;"), "UUID|a%2fb+c\n");
  EXPECT_EQ(Shell(folders.cache / "link_cache", unlock + "select count(*) from SampleVO;"), "3\n");
  EXPECT_THAT(Shell(folders.data / "link_data", "select * from UserDefault;"), testing::HasSubstr("not a database"));
}

TEST_F(GameDatabaseTest, ADamagedCacheIsMadeAgain) {
  {
    GameDatabase database = Open();
    database.CreateUserDefault();
    database.SetUserDefault("UUID", "kept");
    database.CreateMasterTableAndRecords(type, NumberedRows(3, 0));
  }
  const DeviceFolders& folders = Device::Current().Folders();
  for (const auto& file : {folders.cache / "link_cache", folders.cache / "assets"}) {
    WriteFileAtomically(file, AsBytes(std::string(4096, 'x')));
  }
  GameDatabase database = Open();
  EXPECT_EQ(database.GetMasterNum(type), 0);
  database.CreateMasterTableAndRecords(type, NumberedRows(2, 0));
  EXPECT_EQ(database.GetMasterNum(type), 2);
  EXPECT_EQ(database.GetUserDefault("UUID"), "kept");
  // Cache files are replaced without being set aside, since that is kept for the data file.
  EXPECT_FALSE(database.TakeSetAsideStore());
}

// Nothing in it is lost: it is moved aside, and a new store begun in its place.
TEST_F(GameDatabaseTest, AnOwnStoreThatCannotBeReadIsKeptAsideAndBegunAgain) {
  const std::filesystem::path file = Device::Current().Folders().data / "link_data";
  const std::string rubbish(100, '\x9c');
  enum class Damage { Rubbish, DamagedPage, AnotherKey };
  std::set<std::filesystem::path> setAside;
  // AnotherKey has to come last: it leaves a store under the other key, which Open() at the start
  // of a further round could not read.
  for (const Damage damage : {Damage::Rubbish, Damage::DamagedPage, Damage::AnotherKey}) {
    SCOPED_TRACE(static_cast<int>(damage));
    {
      GameDatabase database = Open();
      database.CreateUserDefault();
      database.SetUserDefault("UUID", "old");
      // The values alone come to 10,000 bytes, so the 100 bytes written at offset 8192 below fall
      // inside the file.
      for (int i = 0; i < 100; ++i) database.SetUserDefault(std::to_string(i), std::string(100, 'v'));
    }
    if (damage == Damage::Rubbish) {
      WriteFileAtomically(file, AsBytes(rubbish));
    } else if (damage == Damage::DamagedPage) {
      // Opening for both reading and writing keeps the rest of the file, so its beginning stays
      // intact and the damage lies further in.
      std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(8192) << rubbish;
    }
    const std::string openingKey = damage == Damage::AnotherKey ? "another key" : key;
    const std::string before = ReadFileText(file);
    GameDatabase database("link", openingKey, false);
    const std::optional<std::filesystem::path> aside = database.TakeSetAsideStore();
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->parent_path(), file.parent_path());
    // The optional number at the end is for names that would otherwise be equal, as when two
    // rounds fall in the same second.
    EXPECT_THAT(aside->filename().string(),
                testing::MatchesRegex(R"(link_data\.damaged-[0-9]{4}(-[0-9]{2}){2}-[0-9]{6}(-[0-9]+)?)"));
    EXPECT_EQ(ReadFileText(*aside), before);
    EXPECT_TRUE(setAside.insert(*aside).second) << "a second one of that second has a name of its own";
    EXPECT_FALSE(database.TakeSetAsideStore());
    database.CreateUserDefault();
    EXPECT_EQ(database.GetUserDefault("UUID"), "");
    EXPECT_FALSE(GameDatabase("link", openingKey, false).TakeSetAsideStore()) << "the new store can be read";
  }
}

// A table replaced at once, and many rows written together over the ten that are there (whose codes they have).
TEST_F(GameDatabaseTest, AKillInTheMiddleOfAWriteLeavesTheOldRowsWhole) {
  // More than SQLite holds in memory, so that part of the new rows is in the file when the process dies.
  const GameDatabase::Rows update = NumberedRows(200'000, 2);
  // These point into update, which must therefore outlive the writes.
  std::vector<const BaseMasterVO*> updateRows;
  for (const Shared<BaseMasterVO>& row : update) updateRows.push_back(&*row);
  const std::pair<const char*, std::function<void(GameDatabase&)>> writes[] = {
      {"the table replaced", [&](GameDatabase& database) { database.CreateMasterTableAndRecords(type, update); }},
      {"rows written together", [&](GameDatabase& database) { database.SetMasters(type, updateRows); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = Device::Current().Folders().cache / "link_cache";
    std::filesystem::remove(file);  // or the free pages that the last case left would take the new rows
    // The temporary database closes at the end of this statement, so no SQLite connection is
    // carried across the fork.
    Open().CreateMasterTableAndRecords(type, NumberedRows(10, 1));
    const uintmax_t sizeBefore = file_size(file);

    const pid_t child = fork();
    if (child == 0) {
      GameDatabase database = Open();
      write(database);
      // Leaves without unwinding into the test framework, which would run the parent's teardown a
      // second time in the child.
      _exit(0);
    }
    // The file growing shows that new rows have reached it. Should the child end before that,
    // waitpid returns its pid instead of 0 and the test fails rather than looping for ever.
    int status = 0;
    while (file_size(file) == sizeBefore) ASSERT_EQ(waitpid(child, &status, WNOHANG), 0);
    kill(child, SIGKILL);
    // Waiting until the child is gone means its file locks are gone too before the database is
    // opened again.
    waitpid(child, &status, 0);

    GameDatabase database = Open();
    // The kill may come just after the commit, so 200,000 is as good as 10. The new rows include
    // codes 0 to 9, so after a full write no row with index 1 is left, and after none all ten are.
    const int count = database.GetMasterNum(type);
    EXPECT_THAT(count, testing::AnyOf(10, 200'000));
    EXPECT_EQ(database.GetMasters(type, CreateSample, {{"index", "1"}}).size(), count == 10 ? 10u : 0u);
  }
}

}  // namespace
}  // namespace tunora
