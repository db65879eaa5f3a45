/*
 * Checks the names of the packs that belong to a player's cards and figures, and the lists of
 * gachas, banners and appeal movies. The names are held against what LoadProxy offers. Gachas and
 * banners are built from JSON served by the test, and their records are compared with its fields.
 */
#include "proxies/download/download_collection_proxy.h"

#include "records/gacha/gacha_dto.h"
#include "records/home/appeal_animation_dto.h"
#include "records/home/banner_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "server/load/load_proxy.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using DownloadCollectionTest = CardsTest;

TEST_F(DownloadCollectionTest, ThePacksOfANewPlayersCardsAndFiguresAreAllOnOffer) {
  const auto cardPacks = DownloadCollectionProxy::CollectCardAssetBundleNames(Login()->Cards());
  const auto figurePacks = Proxy<DownloadCollectionProxy>().CollectChibiCharaAssetBundleNames(Login()->Characters());
  // Five packs for each card make 25 for a new player's five cards.
  EXPECT_EQ(cardPacks.size(), 5 * Login()->Cards().size());
  // Times(1) also fails when the name is collected twice, which a plain Contains would let pass.
  EXPECT_THAT(figurePacks, testing::Contains("contents/camp/chibichara_thumbnail/chara_0101.orvex3d").Times(1));

  for (const auto& packs : {cardPacks, figurePacks}) {
    for (const std::string& pack : packs) EXPECT_TRUE(Proxy<LoadProxy>().IsOffered(pack)) << pack;
  }
}

TEST_F(DownloadCollectionTest, TheDevelopersListsOfGachasBannersAndMoviesComeFromTheirTables) {
  // The second entry has nothing but a code and must still become a record, without courses or a
  // step-up.
  Server().Serve("/api/debug/gacha_masters",
                 R"({"gacha_masters": [{"code": "gacha_normal", "pick_up_type": 3}, {"code": "gacha_event"}]})");
  Server().Serve("/api/debug/banner_masters", R"({"banner_masters": [{"file_name": "0101", "link_type": 3}]})");

  const auto gachas = *Await(Proxy<DownloadCollectionProxy>().RequestGacha());
  ASSERT_EQ(gachas.size(), 2u);
  EXPECT_EQ(gachas[0]->Code(), "gacha_normal");
  EXPECT_TRUE(gachas[0]->IsTargeting());
  EXPECT_EQ(gachas[1]->Code(), "gacha_event");
  EXPECT_TRUE(gachas[1]->courses().empty()) << "an entry is the gacha alone";
  EXPECT_FALSE(gachas[1]->StepUp());

  const auto banners = *Await(Proxy<DownloadCollectionProxy>().RequestBanner());
  ASSERT_EQ(banners.size(), 1u);
  // The served name 0101 appears twice in the path, as the folder and inside the file name.
  EXPECT_EQ(banners[0]->HomeFileName(), "contents/banner/0101/bnr_home_0101.png");
  EXPECT_EQ(banners[0]->LinkType(), BannerDTO::Types::Notice);

  const auto movies = *Await(Proxy<DownloadCollectionProxy>().RequestAppealAnimation());
  // This test serves no reply for the movies, so it asks for at least two before reading the
  // second.
  ASSERT_GE(movies.size(), 2u);
  EXPECT_EQ(movies[1]->MusicProfileMaster()->Code(), "music_profile_30_6001_0001");
}

}  // namespace
}  // namespace tunora
