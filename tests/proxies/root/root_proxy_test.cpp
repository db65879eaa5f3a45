/*
 * Checks how a client starts, loads, is reset and comes back, with the local server told to fail,
 * stall or replace single answers. QuitClient and LogIn mark the border between two runs: the
 * player's identity and what the game wrote for itself must cross it, while Reset makes the next
 * load ask for a login again. The server's record of calls shows what was really fetched, so it is
 * cleared before a count that matters.
 */
#include "engine/device/device.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/card/card_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/system/tips_master_dto.h"
#include "records/user/login_dto.h"
#include "server/master/master_proxy.h"
#include "server/master/master_tables.h"
#include "server/transport/host_manager.h"
#include "server/vo/system_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using RootProxyTest = ProxyTest;

// Counts how often a reload leaves and enters a proxy. The counters live in the instance, so they
// also depend on the proxy not being replaced.
struct CountingProxy : MasterUsableProxy {
  void OnEnter() override { ++enterCount; }
  void OnExit() override { ++exitCount; }

  int enterCount = 0;
  int exitCount = 0;
};

TEST_F(RootProxyTest, ARestartIsTheSamePlayerAndFetchesNoTable) {
  EXPECT_TRUE(Root().IsFirstLaunch());
  // Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, which makes 36 characters with
  // the hyphens.
  EXPECT_THAT(Root().UniqueId(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  const std::string displayCode = Root().GetDisplayCode();
  EXPECT_THAT(displayCode, SizeIs(8)) << "what an ID search takes";
  // The folder has to exist at the next start. Once it is missing, the downloads path moves out of
  // the cache folder, as a later test shows.
  std::filesystem::create_directories(Root().DownloadsPath());

  QuitClient();
  RestartServer();
  LogIn();
  EXPECT_FALSE(Root().IsFirstLaunch());
  EXPECT_EQ(Root().GetDisplayCode(), displayCode);
  EXPECT_THAT(Server().Calls("masters"), IsEmpty());

  // Forgetting the user makes the next login create another player, so the code above was kept by
  // the device and not fixed by the server.
  Root().ClearUser();
  LogIn();
  EXPECT_NE(Root().GetDisplayCode(), displayCode);
}

TEST_F(RootProxyTest, LoadsOnceUntilItIsReset) {
  CountingProxy& proxy = Proxy<CountingProxy>();
  Server().ClearCalls();
  // The load is already complete, so this one sends nothing. The single login counted below
  // therefore belongs to LogIn.
  EXPECT_TRUE(Root().LoadFull().IsDone()) << "answered at once";

  LogIn();
  EXPECT_THAT(Server().Calls("/api/user/login"), SizeIs(1));
  EXPECT_EQ(&Proxy<CountingProxy>(), &proxy);
  EXPECT_EQ(std::pair(proxy.enterCount, proxy.exitCount), std::pair(1, 1));
}

TEST_F(RootProxyTest, ARetriedLoginFinishesTheLoad) {
  Root().Reset();
  // Only the next login fails. The retry gets through and completes the load that is already being
  // awaited, with no second LoadFull.
  Server().FailNext("/api/user/login");
  const auto loaded = Root().LoadFull();
  AwaitFailure().retry();
  EXPECT_TRUE(Await(loaded));
}

// The reason passes from an inner request to the outer one that waits for it. A retry that was
// offered and not taken gives Declined; a failure that offers none gives NoRetry.
TEST_F(RootProxyTest, AnAnswerGivenThroughAFailedRequestFailsForTheRequestsReason) {
  LogIn();
  Root().Reset();
  Server().FailNext("/api/user/login");
  const auto loaded = Root().LoadFull();
  AwaitFailure();  // and its retry is not taken
  EXPECT_EQ(Await(loaded).Why(), Failed::Declined) << "the load, after its login";

  // The declined load left no usable session, so a full login has to come before the second case.
  LogIn();
  Server().FailNext("/api/event_encounters/info");
  const auto running = Proxy<EncounterProxy>().RequestTermOver();
  AwaitFailure();
  EXPECT_EQ(Await(running).Why(), Failed::NoRetry) << "the encounter's state after its term, a GET";
}

TEST_F(RootProxyTest, ALoginLeftBehindByAReturnToTheTitleIsNotUsed) {
  // Its answer would bring the player's cards when the masters have just been cleared.
  Root().Reset();
  Server().StallNext("/api/user/login");
  const auto stale = Root().LoadFull();
  // The reset must not come before the request has reached the server, or there would be no late
  // answer to test.
  ASSERT_TRUE(StepUntil([this] { return Server().StalledCount() == 1; }));
  Root().Reset();
  Root().ClearMasters();
  Server().ReleaseStalled();
  // Gives the released answer time to arrive, so that its being ignored is more than its being
  // slow.
  StepFrames(10);
  EXPECT_FALSE(stale.await_resume()) << "not answered";

  LogIn();
  // A card finds its master only if the masters were loaded again along with the player's cards.
  EXPECT_TRUE(Login()->GetCard(1)->CardMaster());
}

TEST_F(RootProxyTest, DownloadsLeaveTheCacheFolderOnceItHasLostThem) {
  const DeviceFolders folders = Device::Current().Folders();
  EXPECT_THAT(Root().DownloadsPath(), StartsWith(folders.cache.string()));
  // Losing the folder counts at the next start, hence the QuitClient before the path is read
  // again.
  std::filesystem::remove_all(Root().DownloadsPath());
  QuitClient();
  EXPECT_THAT(Root().DownloadsPath(), StartsWith(folders.data.string()));
  // Bringing the folder back does not bring the path back: the move to the data folder holds for
  // later runs.
  std::filesystem::create_directories(folders.cache / "downloads");
  QuitClient();
  EXPECT_THAT(Root().DownloadsPath(), StartsWith(folders.data.string()));
}

TEST_F(RootProxyTest, AnotherApiHostSwitchesServerAndDatabaseOnce) {
  const std::string uniqueId = Root().UniqueId();
  // The configuration names a host without a port, so the client turns to the default HTTPS port,
  // where the test server does not listen.
  Server().Serve("/api/system_configs", R"({"api_host": "127.0.0.1", "cdn_host": "review"})");
  const auto unreachable = Root().LoadSystemConfig();
  EXPECT_EQ(AwaitFailure().code, -1);  // Nothing answers on port 443.
  EXPECT_EQ(Sigwell::HostManager::Instance().GetUri("/"), "https://127.0.0.1:443/");
  EXPECT_EQ(Root().ApiDomainName(), "link_rev");
  // The id belongs to the database, so the switch brings a different one.
  EXPECT_NE(Root().UniqueId(), uniqueId);

  // Leads the same host name back to the test server's port. The configuration now names the host
  // in use, so the load finishes without a second switch.
  Sigwell::HostManager::Instance().SetURLs("127.0.0.1", Server().Port(), Server().Port());
  EXPECT_TRUE(Await(Root().LoadSystemConfig()));
  EXPECT_EQ(Root().SystemConfig()->CdnHost(), "review");
}

TEST_F(RootProxyTest, AsksTheServerAboutItself) {
  // 16 hours are 57,600 seconds; a minute either way is accepted.
  EXPECT_NEAR(Await(Root().RequestDailyResetSec(false))->limit_sec_by_daily_reset, 16 * 60 * 60, 60);
  const auto servers = *Await(Root().RequestDebugServers());
  ASSERT_THAT(servers, SizeIs(1));
  EXPECT_EQ(servers[0]->name, "local");
  EXPECT_EQ(servers[0]->domain, Server().Address());

  EXPECT_EQ(*Await(Root().RequestConfirmTwitter()), "");
  Server().Serve("/confirm_twitter", R"({"error": "Not today."})");
  EXPECT_EQ(*Await(Root().RequestConfirmTwitter()), "Not today.");

  Server().SetCondition(&local::Conditions::maintenance, "Back at noon.");
  EXPECT_EQ(Await(Root().RequestMaintenance())->message, "Back at noon.");
  EXPECT_TRUE(Root().IsMaintenance());
  // Under maintenance the version check fails too, with a code of its own.
  const auto refused = Root().CheckVersion();
  EXPECT_EQ(AwaitFailure().code, 1000);
}

TEST_F(RootProxyTest, ClearedMastersComeAgainAndWhatTheGameWroteForItselfStays) {
  auto& proxy = Proxy<CountingProxy>();
  EXPECT_FALSE(proxy.LoadWritableClass<RequestError>("key"));
  const KeptValue kept{"A value that the test keeps"};
  proxy.SaveWritableClass(kept, "key", RequestError{"first"});
  // The same key is written twice, and the later value replaces the first.
  proxy.SaveWritableClass(kept, "key", RequestError{"second"});
  proxy.SetPersistentUserDefault(kept, "key", "kept");
  EXPECT_EQ(proxy.LoadWritableClass<RequestError>("key")->error, "second");

  Root().ClearMasters();
  EXPECT_TRUE(Proxy<MasterProxy>().IsEmpty());
  EXPECT_FALSE(Proxy<MasterProxy>().IsExist<TipsMasterDTO>());
  EXPECT_EQ(proxy.LoadWritableClass<RequestError>("key")->error, "second");
  EXPECT_EQ(proxy.GetPersistentUserDefault("key"), "kept");

  Server().ClearCalls();
  // A new run after the clearing must fetch the tables again, whereas a plain restart fetches
  // none.
  QuitClient();
  LogIn();
  EXPECT_THAT(Server().Calls("_masters"), SizeIs(MasterTables().size() - 1)) << "all but the asset list";
  EXPECT_TRUE(Proxy<MasterProxy>().IsExist<TipsMasterDTO>());
  EXPECT_EQ(Proxy<CountingProxy>().LoadWritableClass<RequestError>("key")->error, "second");
}

}  // namespace
}  // namespace tunora
