/*
 * Checks which packs and pictures the collector asks for, using two cards of the same character at
 * opposite ends. One has only a normal look and no skills; the other has an awakened look, a skill
 * and a special skill. Names are compared with those the card records give, and totals guard
 * against extra or empty entries.
 */
#include <gmock/gmock.h>

#include "records/card/card_master_collector.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/skill_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using testing::Contains;
using testing::Not;

class CardMasterCollectorTest : public testing::Test {
 protected:
  CardMasterCollectorTest() {
    // The character, skill and special skill rows are what the two cards refer to by code, so each
    // reference in the star card has a row to lead to.
    m_masters.Add(CharacterMasterVO{.code = "chara_0101", .file_name = "0101"});
    m_masters.Add(SkillMasterVO{.code = "smash", .level = 1});
    m_masters.Add(SpecialSkillMasterVO{.code = "blaze", .effect_type = 1});
    // No awakened file and no skill codes: the collector has to skip what is absent rather than
    // list an empty name.
    m_masters.Add(
        CardMasterVO{.code = "plain", .character_master_code = "chara_0101", .file_name = "11_0101_0001", .rarity = 1});
    m_masters.Add(CardMasterVO{.code = "star",
                               .character_master_code = "chara_0101",
                               .skill_master_code = "smash",
                               .special_skill_master_code = "blaze",
                               .file_name = "11_0101_0002",
                               .awake_file_name = "11_0101_0002_a",
                               .rarity = 4});
  }

  Shared<CardMasterDTO> Card(const std::string& code) { return m_masters.FindMaster<CardMasterDTO>(code); }

  FakeMasters m_masters;
  CardMasterCollector m_collector;
};

TEST_F(CardMasterCollectorTest, ListsThePacksOfEachCardWithoutTheEmptyOnes) {
  const auto plain = Card("plain");
  const auto star = Card("star");
  // The order of the cards matters here, as the checks below by position rely on the plain card
  // coming first.
  const auto packs = m_collector.CollectAssetBundleNames({plain, star});
  EXPECT_THAT(packs, Contains(star->AssetBundleAwakeName()));
  EXPECT_THAT(packs, Not(Contains("")));
  // The plain card has no awakened pack: its normal one, then its character's two.
  EXPECT_EQ(packs.at(0), plain->AssetBundleNormalName());
  // Reading with at() makes a list that is too short end in an exception instead of reading past
  // its end.
  EXPECT_EQ(packs.at(1), plain->CharacterMaster()->CharacterCardAssetBundleName());
  // The second card adds its normal and awakened packs and the character's two again: names shared
  // by two cards are not merged.
  EXPECT_EQ(packs.size(), 3u + 4u);
}

TEST_F(CardMasterCollectorTest, ListsQuoteSkillAndCutInPicturesOnlyForCardsThatHaveThem) {
  const auto plainNames = m_collector.CollectAssetNames(*Card("plain"));
  const auto starNames = m_collector.CollectAssetNames(*Card("star"));
  const auto star = Card("star");
  for (const std::string& name : {star->QuoteTextureName(), star->SkillTextureAwakeName(),
                                  star->SkillTextureNormalName(), star->SpCutinAwakeName(), star->SpCutinNormalName()})
    EXPECT_THAT(starNames, Contains(name));
  const auto plain = Card("plain");
  for (const std::string& name :
       {plain->QuoteTextureName(), plain->SkillTextureNormalName(), plain->SpCutinNormalName()})
    EXPECT_THAT(plainNames, Not(Contains(name)));
  EXPECT_THAT(plainNames, Not(Contains("")));
  // Six pictures in each of two looks, and five of the character, for the awakened card; the plain one has one look.
  EXPECT_EQ(starNames.size(), 12u + 5u + 1u + 2u + 2u);
  EXPECT_EQ(plainNames.size(), 6u + 5u);
}

}  // namespace
}  // namespace tunora
