/*
 * Runs the client's master table load against a local server and checks what is requested, what is
 * stored and what lookups then return. Tests change, stall or cut tables on the server, drive the
 * load through Root(), and read the results through Finder(). The request log and the stored
 * tables carry over from one load to the next inside a test, so the order of calls matters: what a
 * load fetches depends on what earlier ones stored.
 */
#include "server/master/master_proxy.h"

#include <future>

#include "proxies/system/fluffet_master_proxy.h"
#include "records/system/help_master_dto.h"
#include "records/system/tips_master_dto.h"
#include "server/master/master_tables.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class MasterProxyTest : public ProxyTest {
 protected:
  // Replaces the login of the base class, so that a test can stall, cut or change tables before
  // the first load.
  void SetUp() override {}

  /// The tables asked for since the last time.
  std::vector<std::string> FetchedTables() {
    std::vector<std::string> names;
    for (const local::Request& call : Server().Calls("_masters"))
      names.push_back(call.path.substr(call.path.rfind('/') + 1));
    // Forgetting the calls here lets the next listing show just the requests made after this one.
    Server().ClearCalls();
    return names;
  }

  std::vector<std::string> TipCodes() {
    std::vector<std::string> codes;
    for (const auto& tip : Finder().FindAllMasters<TipsMasterDTO>()) codes.push_back(tip->Code());
    return codes;
  }

  void SetTips(const std::vector<TipsMasterVO>& tips) { Server().SetTable(tips); }

  void LearnServerTime() { EXPECT_TRUE(Await(Root().CheckVersion())); }
};

TEST_F(MasterProxyTest, FetchesEveryTableFourAtATimeAndLaterOnlyWhatChanged) {
  EXPECT_TRUE(Proxy<MasterProxy>().IsEmpty());
  // Five stalls are set but four requests are held after 30 frames, so the fifth request has to
  // wait until one of the four is answered. It then meets the last stall, which is why a second
  // release follows.
  for (int i = 0; i < 5; ++i) Server().StallNext("_masters");
  const auto loaded = Root().LoadFull();
  StepFrames(30);
  EXPECT_EQ(Server().StalledCount(), 4);
  Server().ReleaseStalled();
  StepFrames(5);
  Server().ReleaseStalled();
  EXPECT_TRUE(Await(loaded));
  EXPECT_THAT(FetchedTables(), SizeIs(MasterTables().size()));

  SetTips({{.code = "new"}});
  // The new client starts on the same device, so it finds the tables stored by the first and asks
  // for the changed one alone.
  QuitClient();
  LogIn();
  EXPECT_THAT(FetchedTables(), ElementsAre("tips_masters"));
  EXPECT_THAT(TipCodes(), ElementsAre("new"));
}

TEST_F(MasterProxyTest, AfterAFailureOnlyTheRestIsFetched) {
  SetTips({{.code = "old"}});
  LogIn();
  SetTips({{.code = "new"}});
  Server().SetTable<HelpMasterVO>({{.code = "new"}});
  Server().CutNext("/tips_masters");
  Server().StallNext("/help_masters");
  Root().Reset();
  const auto loaded = Root().LoadFull();
  EXPECT_EQ(AwaitFailure().code, -1);
  // The table still under way when the other failed finishes nothing: the load failed with the other, and no
  // answer of it goes uncalled when this one is answered.
  Server().ReleaseStalled();
  StepFrames(10);
  EXPECT_FALSE(Await(loaded));
  EXPECT_THAT(TipCodes(), ElementsAre("old"));

  // Throws away the calls of the failed load, so that the next listing holds the retry alone. The
  // help table is missing from it although its answer came after the failure.
  FetchedTables();
  LogIn();
  EXPECT_THAT(FetchedTables(), ElementsAre("tips_masters"));
  EXPECT_THAT(TipCodes(), ElementsAre("new"));
}

TEST_F(MasterProxyTest, AChangeDuringTheDownloadIsNotMistakenForStored) {
  Server().StallNext("/item_pack_member_masters");
  const auto loaded = Root().LoadFull();
  ASSERT_TRUE(StepUntil([this] { return Server().StalledCount() == 1; }));
  SetTips({{.code = "late"}});
  Server().ReleaseStalled();
  EXPECT_TRUE(Await(loaded));

  // The tips changed while another table was held back, so the finished load must not pass for
  // current: the check fails with 1001, and the next login brings the late row.
  const auto refused = Root().CheckVersion();
  EXPECT_EQ(AwaitFailure().code, 1001);
  LogIn();
  EXPECT_THAT(TipCodes(), ElementsAre("late"));
}

TEST_F(MasterProxyTest, TheAssetListCanBeLoadedAlone) {
  EXPECT_TRUE(Await(Root().LoadForAssets()));
  EXPECT_THAT(FetchedTables(), ElementsAre("assets_masters"));

  // The other tables do not exist yet.
  EXPECT_THAT(TipCodes(), IsEmpty());
  EXPECT_FALSE(Finder().FindMaster<TipsMasterDTO>("a"));
  EXPECT_FALSE(Proxy<MasterProxy>().IsExist<TipsMasterDTO>());
}

TEST_F(MasterProxyTest, ListsWholeTablesDespiteMissesAndKeepsToReleaseWindows) {
  const int64_t soon = Server().Now() + 100;
  SetTips({{.code = "a", .rank = 1}, {.code = "b", .rank = 2}, {.code = "soon", .rank = 2, .period_start_at = soon}});
  Server().SetTable<FluffetMasterVO>({{.code = "f", .period_start_at = 1, .period_end_at = soon}});
  Server().SetTable<HelpMasterVO>({{.code = "h", .release_start_at = soon}});
  LogIn();

  const auto first = Finder().FindMaster<TipsMasterDTO>("a");
  EXPECT_EQ(Finder().FindMaster<TipsMasterDTO>("a"), first);
  // Failed lookups come before the listing on purpose: neither they nor the single record found
  // above may change what the listing returns.
  for (const char* unknown : {"x", "y", "z"}) EXPECT_FALSE(Finder().FindMaster<TipsMasterDTO>(unknown));
  EXPECT_THAT(TipCodes(), ElementsAre("a", "b"));
  // A lookup by code ignores the release window, while the listings leave the row out. Two rows
  // have rank 2, but one has not started, so the search below gives one.
  EXPECT_TRUE(Finder().FindMaster<TipsMasterDTO>("soon"));
  EXPECT_THAT(Finder().FindMasters<TipsMasterDTO>("rank", "2"), SizeIs(1));
  EXPECT_TRUE(Proxy<FluffetMasterProxy>().GetFluffetChange());
  EXPECT_FALSE(Finder().FindAllMasters<HelpMasterDTO>().at(0)->IsActive(soon - 1));

  // Moving the server's clock is not enough; the client compares windows with the time it learns
  // from a reply.
  Server().SetTime(soon);
  LearnServerTime();
  EXPECT_THAT(TipCodes(), UnorderedElementsAre("a", "b", "soon"));
  EXPECT_FALSE(Proxy<FluffetMasterProxy>().GetFluffetChange());
}

TEST_F(MasterProxyTest, ThreadsSeeWholeTablesWhileTheCachesAreDropped) {
  SetTips({{.code = "a"}, {.code = "b"}, {.code = "c"}});
  LogIn();
  MasterProxy& masters = Proxy<MasterProxy>();
  const auto countWrongListings = [&masters] {
    int wrong = 0;
    for (int i = 0; i < 500; ++i) {
      masters.FindMaster<TipsMasterDTO>(std::to_string(i));
      wrong += masters.FindAllMasters<TipsMasterDTO>().size() != 3;
    }
    return wrong;
  };
  // The async policy forces real threads. A deferred call would first run at get(), after all the
  // resets, and nothing would overlap.
  std::array readers{std::async(std::launch::async, countWrongListings),
                     std::async(std::launch::async, countWrongListings)};
  for (int i = 0; i < 100; ++i) masters.Reset();
  for (auto& reader : readers) EXPECT_EQ(reader.get(), 0);
}

}  // namespace
}  // namespace tunora
