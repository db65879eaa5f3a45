/*
 * Drives LoadProxy against a test server that offers both the asset list and the pack files. A
 * test usually publishes its files, logs in, and then downloads them or preloads them into an
 * AssetsBinder, waiting for whichever callback arrives. Publishing comes before the login because
 * that is when changed tables are fetched. The tests cover what is fetched again, how failures are
 * reported and recovered from, how loads queue, and how binders share packs.
 */
#include "server/load/load_proxy.h"

#include <zip.h>

#include "engine/assets/pack_format.h"
#include "engine/assets/text_asset.h"
#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "engine/graphics/texture.h"
#include "server/load/assets_aes_key.h"
#include "server/load/built_in_packs.h"
#include "server/load/download_mode.h"
#include "server/vo/local_master_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char FIRST[] = "test/first.orvex3d";
constexpr char SECOND[] = "test/second.orvex3d";

std::string Encrypted(std::string_view plain) {
  return ToText(AesCryptography(std::make_shared<AssetsAesKey>()).Encrypt(AsBytes(plain)));
}

class LoadProxyTest : public ProxyTest {
 protected:
  // Does nothing, so that each test can fill the server first and call LogIn itself.
  void SetUp() override {}
  // The asset references, the dialog and the download mode are static state that outlives the
  // fixture, so they are cleared for the next test.
  ~LoadProxyTest() override {
    AssetsBinder::ReleaseAssetReferences();
    LoadProxy::SetConfirmDialog({});
    DownloadMode::Current() = {};
  }

  /// A pack of one asset.
  std::string PackOf(const std::string& assetName, const std::string& bytes) const {
    // Assets are listed under this prefix, while the tests ask a binder for the short name, such
    // as a.txt.
    const std::string name = "assets/assetbundle/" + assetName;
    const std::string index = ToJsonText(std::vector<PackFormat::IndexEntry>{{name, "bytes"}});
    const std::filesystem::path file = Folder() / "pack.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // The last argument leaves the buffer with the caller, so bytes and index must stay alive
    // until zip_close, which is what reads them and writes the archive.
    zip_file_add(zip, PackFormat::FileOf(name).c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_file_add(zip, std::string(PackFormat::INDEX_FILE).c_str(),
                 zip_source_buffer(zip, index.data(), index.size(), 0), 0);
    zip_close(zip);
    return ReadFileText(file);
  }

  /// Puts the file on the content host and in the asset list, under a new version.
  void Publish(const std::string& name, const std::string& bytes) {
    // Dropping the old row first keeps one row for each name when a file is published again.
    std::erase_if(m_list, [&](const AssetsMasterVO& row) { return row.code == name; });
    m_list.push_back(
        {.code = name, .version = std::to_string(++m_version), .file_size = static_cast<int>(bytes.size())});
    Server().SetTable(m_list);
    Server().Serve(name, bytes);
  }

  /// Without a binder it only downloads.
  LoadErrorInfo LoadFully(const std::vector<std::string>& names, const Shared<AssetsBinder>& binder = nullptr) {
    // Success and failure both end here, so awaiting cannot hang on the callback that was not
    // chosen. A success arrives with the type None.
    Result<LoadErrorInfo> outcome;
    if (binder) {
      Proxy<LoadProxy>().Preload(names, binder, outcome.Setter(), outcome.Setter());
    } else {
      Proxy<LoadProxy>().Download(names, outcome.Setter(), outcome.Setter());
    }
    return Await(outcome);
  }
  LoadErrorTypes Load(const std::vector<std::string>& names, const Shared<AssetsBinder>& binder = nullptr) {
    return LoadFully(names, binder).type;
  }

  static Shared<AssetsBinder> NewBinder() { return MakeShared<AssetsBinder>(nullptr, "test"); }
  bool IsOnDisk(const std::string& name) { return std::filesystem::exists(Root().DownloadsPath() + name); }

  // Calls are cleared before the login, so those that the login makes are still counted
  // afterwards.
  void Restart() {
    QuitClient();
    Server().ClearCalls();
    LogIn();
  }

 private:
  std::vector<AssetsMasterVO> m_list;
  // One counter serves all files, so a file published again gets a version not used before.
  int m_version = 0;
};

TEST_F(LoadProxyTest, AFreshInstallDownloadsTheGamesPacksAndARestartNone) {
  LogIn();
  ASSERT_EQ(Load(BuiltInPackNames()), LoadErrorTypes::None);
  EXPECT_TRUE(IsOnDisk(BuiltInPackNames().back()));

  Restart();
  // Drops the login's own calls, so that the check below is about the packs alone.
  Server().ClearCalls();
  EXPECT_EQ(Load(BuiltInPackNames()), LoadErrorTypes::None);
  EXPECT_THAT(Server().Calls(), IsEmpty());
}

TEST_F(LoadProxyTest, OnlyAChangedTableAndPackAreFetchedAgain) {
  Publish(FIRST, "first");
  Publish(SECOND, "second");
  LogIn();
  Load({FIRST, SECOND});

  Publish(SECOND, "changed");
  Server().SetTable<TipsMasterVO>({{.code = "changed"}});
  Restart();
  EXPECT_EQ(Load({FIRST, SECOND}), LoadErrorTypes::None);
  // The two are the asset list, which Publish changed, and the tips.
  EXPECT_THAT(Server().Calls("_masters"), SizeIs(2));
  EXPECT_THAT(Server().Calls(".orvex3d"), SizeIs(1));
  EXPECT_EQ(ReadFileText(Root().DownloadsPath() + SECOND), "changed");

  Root().ClearDownloads();
  EXPECT_FALSE(IsOnDisk(FIRST));
  LogIn();
  // The pack's version is unchanged, so it is the missing file that causes this download.
  EXPECT_EQ(Load({FIRST}), LoadErrorTypes::None);
  EXPECT_TRUE(IsOnDisk(FIRST));
}

TEST_F(LoadProxyTest, ABadPackIsReportedRemovedAndFetchedOnRetry) {
  const std::string pack = PackOf("a.txt", "text");
  Publish(FIRST, pack);
  LogIn();

  using enum LoadErrorTypes;
  // The third fault makes the file longer than its listed size. The fourth keeps the size and
  // spoils the contents, so it passes the size check and shows only when the pack is opened, which
  // is why these loads are given a binder.
  const std::pair<LoadErrorTypes, Action<>> faults[] = {
      {WebRequest, [this] { Server().CutNext(FIRST); }},
      {ResponseCodeNotOK, [this] { Server().FailNext(FIRST); }},
      {FileSizeVerification, [&] { Server().Serve(FIRST, pack + "more"); }},
      {FailedToLoadAssetBundle, [&] { Server().Serve(FIRST, std::string(pack.size(), 'x')); }},
  };
  for (const auto& [error, cause] : faults) {
    cause();
    EXPECT_EQ(Load({FIRST}, NewBinder()), error);
    // A bad file left here could be taken for a finished download on the next try.
    EXPECT_FALSE(IsOnDisk(FIRST));
  }
  // Of the four faults, the wrong size is the one that also logs an error.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("FileSize")));

  Server().Serve(FIRST, pack);
  RecordingDevice::Current().freeBytes = 1000;
  EXPECT_EQ(Load({FIRST}), StorageCapacityShortage);
  RecordingDevice::Current().freeBytes.reset();
  EXPECT_EQ(Load({FIRST}, NewBinder()), None);
}

// The dialog reads "the download needs 1.16 MB", as the download's question writes its size, and says how much more
// to free for the download and the 30 MB that must stay free after it, rounded up so that freeing as much is enough.
TEST_F(LoadProxyTest, AShortageOfSpaceGivesTheDownloadsSizeAndTheRoomToMakeInMegabytesToTwoPlaces) {
  constexpr int64_t SIZE = 1'215'822;
  constexpr int64_t NEEDED = SIZE + 30 * 1024 * 1024;
  Publish(FIRST, std::string(SIZE, 'x'));
  LogIn();
  // NEEDED is 32,673,102 bytes. With 1000 free, 32,672,102 are lacking, about 31.159 MB, which
  // gives 31.16. With one byte lacking the answer is 0.01, where rounding to the nearest would
  // give 0.00 and ask for nothing.
  const std::pair<int64_t, const char*> cases[] = {{1000, "31.16"}, {30 * 1024 * 1024, "1.16"}, {NEEDED - 1, "0.01"}};
  for (const auto& [freeBytes, roomToMake] : cases) {
    RecordingDevice::Current().freeBytes = freeBytes;
    const LoadErrorInfo error = LoadFully({FIRST});
    EXPECT_EQ(error.type, LoadErrorTypes::StorageCapacityShortage) << freeBytes;
    EXPECT_EQ(error.detail, "1.16");
    EXPECT_EQ(error.roomToMake, roomToMake) << freeBytes;
  }
  // Exactly the needed amount is enough.
  RecordingDevice::Current().freeBytes = NEEDED;
  EXPECT_EQ(LoadFully({FIRST}).type, LoadErrorTypes::None);
  RecordingDevice::Current().freeBytes.reset();
}

TEST_F(LoadProxyTest, AnEncryptedPackAndAnEncryptedPictureOpen) {
  const std::string twoPixels =
      ToText(FromHex("0002"
                     "0001"
                     "00000004"
                     "ff0000ff00ff00ff"));
  // The whole pack is encrypted here and published with .e after its name, yet it is asked for
  // below by the plain name.
  Publish(std::string(FIRST) + ".e", Encrypted(PackOf("a.txt", "hidden")));
  // Here the pack is plain and the picture inside it is encrypted. The .bytes ending is dropped
  // when it is loaded as b.png.
  Publish(SECOND, PackOf("b.png.bytes", Encrypted(twoPixels)));
  LogIn();

  const auto binder = NewBinder();
  ASSERT_EQ(Load({FIRST, SECOND}, binder), LoadErrorTypes::None);
  EXPECT_EQ(binder->LoadAsset<TextAsset>("a.txt")->Text(), "hidden");
  EXPECT_EQ(binder->LoadAsset<Texture>("b.png")->Width(), 2);
}

TEST_F(LoadProxyTest, TwoBindersShareAPackUntilTheLastLetsGo) {
  Publish(FIRST, PackOf("a.txt", "text"));
  LogIn();
  const auto one = NewBinder();
  const auto other = NewBinder();
  Load({FIRST}, one);
  Load({FIRST}, other);
  // Both binders get the same asset object, and the case of the name does not matter.
  EXPECT_EQ(one->LoadAsset<TextAsset>("a.txt"), other->LoadAsset<TextAsset>("A.txt"));

  // Releasing takes the pack from this binder alone, and the other can still load from it.
  one->Release();
  EXPECT_FALSE(one->LoadAsset<TextAsset>("a.txt"));
  EXPECT_EQ(other->LoadAsset<TextAsset>("a.txt")->Text(), "text");
  other->Release();
  EXPECT_FALSE(other->HasReference(FIRST));
}

TEST_F(LoadProxyTest, ResettingTheUnpackedAssetsLeavesThePacksOpen) {
  Publish(FIRST, PackOf("a.txt", "text"));
  LogIn();
  const auto binder = NewBinder();
  Load({FIRST}, binder);
  binder->Unpack({"a.txt"}, {});
  ASSERT_TRUE(binder->HasUnpackedAsset("a.txt"));

  // Forgets the unpacked assets but keeps the reference to the pack, so the asset can still be
  // loaded without another download.
  binder->ResetUnpackedAsset();
  EXPECT_FALSE(binder->HasUnpackedAsset("a.txt"));
  EXPECT_THAT(binder->GetAllUnpackedAssetNames(), IsEmpty());
  EXPECT_FALSE(binder->GetUnpackedAsset<TextAsset>("a.txt"));
  EXPECT_TRUE(binder->HasReference(FIRST));
  EXPECT_EQ(binder->LoadAsset<TextAsset>("a.txt")->Text(), "text");
  binder->Unpack({"a.txt"}, {});
  EXPECT_TRUE(binder->HasUnpackedAsset("a.txt")) << "an asset forgotten is unpacked again";
}

TEST_F(LoadProxyTest, ANameCannotLeadOutOfTheDownloadsFolder) {
  // The name is in the asset list and its file is on the host, so the failure expected below comes
  // from the name itself.
  Publish("../victim", "overwritten");
  LogIn();
  const std::string victim = Root().DownloadsPath() + "../victim";
  WriteFileAtomically(victim, AsBytes("safe"));
  EXPECT_EQ(Load({"../victim"}), LoadErrorTypes::FailedToFindAssetsMaster);
  // Deleting must respect the same limit as downloading, so the file beside the downloads folder
  // has to survive both.
  Proxy<LoadProxy>().DeleteAsset("../victim");
  EXPECT_EQ(ReadFileText(victim), "safe");
}

TEST_F(LoadProxyTest, AQueuedDownloadKeepsItsOwnCancelAction) {
  Publish(FIRST, "small");
  Publish(SECOND, std::string(4096, 'x'));
  LogIn();
  // With the limit at 1, the 5-byte file goes through, while the 4096-byte one brings up the
  // dialog, which cancels at once.
  LoadProxy::DownloadCheckLimitSize = 1;
  DownloadMode::Current().isBulkDownload = true;
  LoadProxy::SetConfirmDialog([](const auto&, const auto&, bool, Action<>, Action<> cancel) { cancel(); });

  Result<> firstDone, firstCancelled, secondCancelled;
  Proxy<LoadProxy>().Download({FIRST}, firstDone.Setter(), {}, firstCancelled.Setter());
  Proxy<LoadProxy>().Download({SECOND}, {}, {}, secondCancelled.Setter());
  // Loads run in the order they were queued, so once the second is cancelled the first has
  // finished. Its own cancel action must not have been called in the second's place.
  Await(secondCancelled);
  EXPECT_TRUE(firstDone.HasArrived());
  EXPECT_FALSE(firstCancelled.HasArrived());
  EXPECT_FALSE(IsOnDisk(SECOND));
}

// Whoever queued a load waits for its callback: a scene that preloads its packs would otherwise never open.
TEST_F(LoadProxyTest, AFailureLeavesTheLoadsQueuedBehindItToGoOn) {
  Publish(FIRST, PackOf("a.txt", "one"));
  Publish(SECOND, PackOf("b.txt", "two"));
  LogIn();
  Server().FailNext(FIRST);
  Result<LoadErrorInfo> first;
  Result<> second;
  // The second load is queued while this one is still pending, and has to start although this one
  // fails.
  Proxy<LoadProxy>().Preload({FIRST}, NewBinder(), {}, first.Setter());
  Proxy<LoadProxy>().Preload({SECOND}, NewBinder(), second.Setter(), {});
  EXPECT_EQ(Await(first).type, LoadErrorTypes::ResponseCodeNotOK);
  Await(second);
  // The server fails one request only, so the same pack loads on a new try.
  EXPECT_EQ(Load({FIRST}, NewBinder()), LoadErrorTypes::None);
}

// A few downloads run at once: more files than that all arrive, and the first failure among them ends the load.
TEST_F(LoadProxyTest, MoreFilesThanRunAtOnceArriveAndAFailureAmongThemEndsTheLoad) {
  std::vector<std::string> names;
  // Twice the number of streams and one more means that files must wait for a free stream. With
  // four streams there would be nine files.
  for (size_t i = 0; i < LoadProxy::DownloadStreamNum * 2 + 1; ++i) {
    names.push_back("test/file" + std::to_string(i) + ".orvex3d");
    Publish(names.back(), std::string(i + 1, 'x'));
  }
  LogIn();
  // This is the first file beyond those that can start together, so the failure comes while the
  // load is already refilling its streams.
  Server().FailNext(names[LoadProxy::DownloadStreamNum]);
  EXPECT_EQ(Load(names), LoadErrorTypes::ResponseCodeNotOK);
  EXPECT_FALSE(IsOnDisk(names[LoadProxy::DownloadStreamNum]));

  // A load that ended early must leave nothing behind that stops the next one from completing the
  // set.
  EXPECT_EQ(Load(names), LoadErrorTypes::None);
  for (const std::string& name : names) EXPECT_TRUE(IsOnDisk(name)) << name;
}

}  // namespace
}  // namespace tunora
