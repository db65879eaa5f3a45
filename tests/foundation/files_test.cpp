/*
 * Tests file access, table parsing and the binary texture format on real files in a scratch
 * folder. The fixture installs a device whose data, cache and package folders lie in there, so
 * code that asks the device for its folders reads what the test wrote.
 */
#include "engine/core/record.h"
#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "foundation/codecs/codec_error.h"
#include "foundation/files/file_utils.h"
#include "foundation/utils/texture_2d_binary_builder.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

struct SongRow {
  std::string title;
  // The defaults tell the cases apart: -1 means that the row had no such field, 0 that the field
  // could not be read as a number.
  int level = -1;
  bool locked = false;
  RECORD_FIELDS(title, level, locked)
  bool operator==(const SongRow&) const = default;
};

class Files : public EngineTest {
 protected:
  // At() needs m_folder, which is built before this body runs.
  Files() { Device::Install(std::make_unique<RecordingDevice>(DeviceFolders{At("data"), At("cache"), At("package")})); }
  // Runs before m_folder is destroyed, so no device is left pointing into a folder that has gone.
  ~Files() override { Device::Install(nullptr); }

  std::string At(const std::string& name) const { return m_folder.Path() / name; }

 private:
  ScratchFolder m_folder;
};

TEST_F(Files, PathsJoinWithOneSlash) {
  EXPECT_EQ(FileUtils::CombinePath("a\\/", "/b"), "a/b");
  // A lone slash is the root and has to survive the trimming at the joint.
  EXPECT_EQ(FileUtils::CombinePath("/", "b"), "/b");
  EXPECT_EQ(FileUtils::CombinePath("", "/b"), "/b");
}

TEST_F(Files, TextComesBackWithoutItsByteOrderMarkAndAMissingFileThrows) {
  const std::string large(300'000, 'x');
  for (const std::string& text : {std::string(), large}) {
    FileUtils::WriteText(At("new/a.txt"), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(FileUtils::ReadText(At("new/a.txt")), text);
  }
  EXPECT_THROW(FileUtils::ReadText(At("none")), std::system_error);
  // "new" is the folder made by the writes above, and reading a folder has to fail like a missing
  // file.
  EXPECT_THROW(FileUtils::ReadText(At("new")), std::system_error);
}

TEST_F(Files, ACopyReplacesItsTargetButNeverDestroysItsSource) {
  FileUtils::WriteText(At("from/deep/a.txt"), "a");
  FileUtils::WriteText(At("to/old.txt"), "old");
  EXPECT_ANY_THROW(FileUtils::CopyAndReplaceDir(At("none"), At("to")));
  // The target contains the source here, so clearing it first would destroy what is to be copied.
  // Both refusals must come before anything is deleted, as old.txt shows.
  EXPECT_ANY_THROW(FileUtils::CopyAndReplaceDir(At("from/deep"), At("from")));
  EXPECT_TRUE(std::filesystem::exists(At("to/old.txt")));
  FileUtils::CopyAndReplaceDir(At("from"), At("to"));
  EXPECT_EQ(FileUtils::ReadText(At("to/deep/a.txt")), "a");
  EXPECT_FALSE(std::filesystem::exists(At("to/old.txt")));
}

TEST_F(Files, ACachedTableOverridesTheShippedOneUnlessItIsEmpty) {
  FileUtils::WriteText(At("package/songs.tsv"), "title\tlevel\nShipped\t1");
  // The second pass overwrites the cached table with an empty file, so the shipped one is read
  // again.
  for (const auto& [cached, title] : {std::pair("title\nCached", "Cached"), std::pair("", "Shipped")}) {
    FileUtils::WriteText(At("cache/songs.tsv"), cached);
    std::vector<SongRow> rows;
    FileUtils::ReadTsv<SongRow>("songs.tsv", 0, 0, [&](std::vector<SongRow> read) { rows = std::move(read); });
    // The rows arrive through the callback, possibly frames later, and it writes to a local, so
    // the loop must not go on before they are here.
    ASSERT_TRUE(StepUntil([&] { return !rows.empty(); }));
    EXPECT_EQ(rows.front().title, title);
  }
}

TEST_F(Files, ATableIsReadUpToItsFirstEmptyLineHoweverOddItsRows) {
  const std::string table =
      "junk\r\ntitle,level,other,locked\nunits\n"
      "One,3,x,True,extra\n#note,1\n\"Two\nlines,abc\"\nBig,99999999999999999999\nShort\n\nAfter,1";
  // One line is skipped before the header and one after it. Columns are matched by name, so
  // "other" and the surplus field are ignored, and the '#' row is left out. "abc" and the
  // overflowing number give 0, "Short" keeps its default, and the empty line ends the table before
  // "After".
  const std::vector<SongRow> expected{{"One", 3, true}, {"Two\nlines", 0}, {"Big", 0}, {"Short", -1}};
  EXPECT_EQ(FileUtils::ReadCsv<SongRow>(table, {.skipLine1 = 1, .skipLine2 = 1}), expected);
  // Cutting the table at each position, even inside the quoted field, must neither throw nor yield
  // more rows than the whole has.
  for (size_t size = 0; size < table.size(); ++size) {
    EXPECT_LE(FileUtils::ReadCsv<SongRow>(table.substr(0, size), {.skipLine1 = 1, .skipLine2 = 1}).size(), 4u);
  }
}

TEST(Texture2DBinaryBuilder, KeepsPixelsAndRejectsDataThatDoesNotFitItsHeader) {
  Bitmap bitmap(300, 200);
  bitmap.At(1, 0) = {1, 2, 3, 4};
  Bytes bytes = Texture2DBinaryBuilder::ToBytes(Texture(bitmap));
  // The width 300 is 012c and the height 200 is 00c8, high byte first. Pixels start at byte 8, so
  // the second one, set above, ends these 16 bytes.
  EXPECT_EQ(ToHex(ByteView(bytes).first(16)), "012c00c8000000040000000001020304");
  EXPECT_EQ(Texture2DBinaryBuilder::FromBytes(bytes)->ReadPixels().At(1, 0), bitmap.At(1, 0));

  bytes.push_back(0);
  // With the extra byte appended, size() - 2 is one byte short of the right length and size() is
  // one too long. The right length itself is left out.
  for (const size_t size : {size_t{0}, size_t{7}, size_t{8}, bytes.size() - 2, bytes.size()}) {
    EXPECT_THROW(Texture2DBinaryBuilder::FromBytes(ByteView(bytes).first(size)), CodecError) << size;
  }
  // The header claims 65535 by 65535 pixels, but only four bytes follow it.
  EXPECT_THROW(Texture2DBinaryBuilder::FromBytes(FromHex("ffffffff0000000400000000")), CodecError);
}

}  // namespace
}  // namespace tunora
