/*
 * Runs devices on scratch folders and checks what they leave there: settings and an identity that
 * a later device finds again, a damaged settings file moved aside, and a log of reports. A
 * recording device also shows which addresses would be opened.
 */
#include "engine/device/desktop_device.h"
#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"

namespace engine {
namespace {

TEST(Device, SettingsAndIdentityOutliveTheRun) {
  const ScratchFolder folder;
  RecordingDevice first(DeviceFolders::Under(folder.Path()));
  first.Settings().SetInt("locale", 1);
  first.Settings().SetFloat("speed", 2);
  first.Settings().SetString("name", "ミオ");
  const std::string identity = first.UniqueIdentifier();

  // The first device still exists, so its settings must have reached the disk when they were set,
  // not at its end.
  RecordingDevice second(DeviceFolders::Under(folder.Path()));
  EXPECT_EQ(second.Settings().GetInt("locale"), 1);
  EXPECT_EQ(second.Settings().GetFloat("speed"), 2);
  EXPECT_EQ(second.Settings().GetString("name"), "ミオ");
  // The key holds a string, so asking for a number gives the fallback.
  EXPECT_EQ(second.Settings().GetInt("name", -1), -1);
  second.Settings().DeleteAll();
  // The identity is not one of the settings that DeleteAll clears.
  EXPECT_EQ(second.UniqueIdentifier(), identity);
  EXPECT_NE(RecordingDevice(DeviceFolders::Under(folder.Path() / "other")).UniqueIdentifier(), identity);
}

TEST(SettingsStore, ADamagedFileIsSetAsideAndAFailedWriteChangesNothing) {
  const ScratchFolder folder;
  const auto path = folder.Path() / "settings.json";
  // The text breaks off inside the second key; the complete first entry is not rescued either.
  WriteFileAtomically(path, AsBytes(R"({"locale": 1, "na)"));
  SettingsStore store(path);
  EXPECT_FALSE(store.HasKey("locale"));
  EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged"));

  // The damaged file has left this path free, and a folder in its place makes the next write fail.
  std::filesystem::create_directory(path);
  EXPECT_THROW(store.SetInt("locale", 2), std::system_error);
  // The value must not stay in memory when it could not be written.
  EXPECT_FALSE(store.HasKey("locale"));
}

TEST(Device, OnlyWebAddressesReachTheBrowser) {
  const ScratchFolder folder;
  RecordingDevice device(DeviceFolders::Under(folder.Path()));
  // Another scheme, an option, an address with a space and an empty string are all dropped; only
  // the last entry goes through.
  for (const char* url : {"file:///etc/passwd", "--help", "https://a.test/ x", "", "https://a.test/?q=1"}) {
    device.OpenUrl(url);
  }
  EXPECT_THAT(device.openedUrls, testing::ElementsAre("https://a.test/?q=1"));
}

TEST(DesktopDevice, ReportsGoToALocalLog) {
  const ScratchFolder folder;
  DesktopDevice device(DeviceFolders::Under(folder.Path()));
  device.Report("crash", "runtime_error");
  // Only the end is compared, which leaves open what the log writes before the entry.
  EXPECT_THAT(ReadFileText(folder.Path() / "data/reports.log"), testing::EndsWith("[crash] runtime_error\n"));
}

}  // namespace
}  // namespace engine
