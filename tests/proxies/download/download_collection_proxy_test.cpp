#include "proxies/download/download_collection_proxy.h"

#include "server/load/load_proxy.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using DownloadCollectionTest = CardsTest;

TEST_F(DownloadCollectionTest, ThePacksOfANewPlayersCardsAndFiguresAreAllOnOffer) {
  const auto cardPacks = DownloadCollectionProxy::CollectCardAssetBundleNames(Login()->Cards());
  const auto figurePacks = Proxy<DownloadCollectionProxy>().CollectChibiCharaAssetBundleNames(Login()->Characters());
  EXPECT_EQ(cardPacks.size(), 5 * Login()->Cards().size());
  EXPECT_THAT(figurePacks, testing::Contains("contents/camp/chibichara_thumbnail/chara_0101.orvex3d").Times(1));

  for (const auto& packs : {cardPacks, figurePacks}) {
    for (const std::string& pack : packs) EXPECT_TRUE(Proxy<LoadProxy>().IsOffered(pack)) << pack;
  }
}

}  // namespace
}  // namespace tunora
