/*
 * Checks what gifts, costumes, new marks and card settings do to a player's characters, and how
 * chibi figures are fetched. A test grants items or sends a request, then reads the reply, a newly
 * requested detail or the login data, which Restart renews where the change must last. A refused
 * request shows up twice: as a failure to be taken with AwaitFailure, and as a false answer.
 */
#include "proxies/character/character_proxy.h"
#include "proxies/character/chibi_chara_proxy.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/collection/situation_card_proxy.h"
#include "records/card/situation_card_dto.h"
#include "records/character/character_detail_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/user/login_dto.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

class CharacterProxyTest : public CardsTest {
 protected:
  // Dereferences the awaited answer, as Detail does, so both helpers suit only requests that are
  // expected to succeed.
  Shared<CharacterRankupRewardsDTO> GiveGifts(int64_t characterId, const std::string& item, int quantity) {
    return *Await(Proxy<CharacterProxy>().RequestCharacterRankUp(characterId, item, quantity, Login()));
  }

  Shared<CharacterDetailDTO> Detail(int64_t characterId) {
    return *Await(Proxy<CharacterProxy>().RequestCharacterDetail(characterId));
  }

  void RemoveMark(RemoveNewMarkDTO::Category category, const std::string& code) {
    EXPECT_TRUE(Await(Proxy<CollectionProxy>().RequestRemoveNewMark(category, code, Login())));
  }
};

TEST_F(CharacterProxyTest, GiftsRaiseRanksAndUnlockTheirRewards) {
  Give({{"ItemMaster", "RANK_UP_S", 12}});
  const auto character = Login()->GetCharacter(1);
  // Ranks 1 to 4 take 50 + 100 + 150 + 200.
  const auto first = GiveGifts(1, "RANK_UP_S", 11);
  // The eleven gifts bring 550 points, 50 each: 500 lead from rank 1 to 5, and 50 are left towards
  // the 250 of the next rank.
  EXPECT_EQ(character->Rank(), 5);
  EXPECT_EQ(character->RankExp(), 50);
  EXPECT_EQ(character->NextRankExp(), 250);
  EXPECT_EQ(first->m_RankUpRewardContents.size(), 3u);
  EXPECT_THAT(first->m_VoiceMasterCodes, testing::ElementsAre("cv_26_0101_0004"));
  EXPECT_TRUE(first->m_SituationRewardContents.empty());

  // One gift to character 2 brings the scene, though eleven to character 1 brought none.
  EXPECT_EQ(GiveGifts(2, "RANK_UP_S", 1)->m_SituationRewardContents.size(), 1u);
  const auto scenes = *Await(Proxy<SituationCardProxy>().RequestSituationCard());
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]->SituationCardMaster()->RewardMaster()->GetReward().size(), 2u);
}

TEST_F(CharacterProxyTest, OnlyAnOwnedCostumeIsWornAndItStaysOn) {
  const auto refused = Proxy<CharacterProxy>().RequestChangeCharacterCostume(1, "costume_0101_02", Login());
  AwaitFailure();
  EXPECT_FALSE(Await(refused));
  Give({{"CostumeMaster", "costume_0101_02", 1}});
  ASSERT_TRUE(Await(Proxy<CharacterProxy>().RequestChangeCharacterCostume(1, "costume_0101_02", Login())));
  // The costume is set on the character, yet its card must show it too.
  EXPECT_EQ(Login()->GetCard(1)->CostumeMaster()->Code(), "costume_0101_02");
  Restart();
  EXPECT_EQ(Login()->GetCharacter(1)->Live2dModelFile(), "contents/live2d/live2d_0101_02.orvex3d");
}

TEST_F(CharacterProxyTest, CharacterStaysNewUntilItsLastMarkIsRemoved) {
  Give({{"CostumeMaster", "costume_0101_02", 1}, {"VoiceMaster", "cv_26_0101_0004", 1}});
  // The detail is requested anew for each check, so it reflects the marks as they stand after the
  // previous step.
  EXPECT_TRUE(Detail(1)->IsNewVoice("cv_26_0101_0004"));
  EXPECT_FALSE(Detail(1)->IsUnlockedVoice("cv_26_0101_0005"));
  RemoveMark(RemoveNewMarkDTO::Category::VoiceMaster, "cv_26_0101_0004");
  EXPECT_FALSE(Detail(1)->HasVoiceNew());
  // The voice mark is gone but the costume mark still stands, so the character stays new until
  // that one is removed as well.
  EXPECT_TRUE(Login()->GetCharacter(1)->IsNew());
  RemoveMark(RemoveNewMarkDTO::Category::CostumeMaster, "costume_0101_02");
  EXPECT_FALSE(Login()->GetCharacter(1)->IsNew());
}

TEST_F(CharacterProxyTest, ACharactersCardsAreSetOnlyForTheirOwnersCharacterAndCards) {
  ASSERT_TRUE(Login()->GetCard(1));
  // A card id of 0 is accepted and needs no owned card, unlike the unknown 999'999 below.
  EXPECT_TRUE(Await(Proxy<CharacterProxy>().RequestCharcterSet(1, 1, 0, 0)));
  const auto unownedCard = Proxy<CharacterProxy>().RequestCharcterSet(1, 1, 0, 999'999);
  EXPECT_EQ(AwaitFailure().message, "You have no such card.");
  EXPECT_FALSE(Await(unownedCard));
  // Card 1 is owned, so the character alone causes this refusal.
  const auto unownedCharacter = Proxy<CharacterProxy>().RequestCharcterSet(999'999, 1, 0, 0);
  EXPECT_EQ(AwaitFailure().message, "You have no such character.");
  EXPECT_FALSE(Await(unownedCharacter));
}

TEST_F(CharacterProxyTest, FiguresAreFetchedFromEitherPath) {
  // Both requests must fill the same lookup: after each one, GetChibiChara has to return the first
  // figure of the list just fetched.
  for (const auto request : {&ChibiCharaProxy::RequsetChibiCharaData, &ChibiCharaProxy::RequsetViewerChibiCharaData}) {
    const auto figures = *Await((Proxy<ChibiCharaProxy>().*request)());
    EXPECT_EQ(figures.size(), 6u);
    EXPECT_EQ(Proxy<ChibiCharaProxy>().GetChibiChara("chibi_0101"), figures.at(0));
  }
}

}  // namespace

}  // namespace tunora
