/*
 * Checks that the card info screens' records take everything they hold from the master data handed
 * to them. Nodes of a board become four reward flags, a card voice with its character becomes a
 * sound pack and a cue, and drawn cards become a list of asset bundle names. Each test fills the
 * fixture's in-memory masters first, then builds the record and reads its fields. Missing input is
 * covered too: null nodes, a null voice, a null character and an empty draw give cleared flags or
 * empty names.
 */
#include <gmock/gmock.h>

#include "records/card/card_node_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "screens/cards/info/card_info_icon_settings.h"
#include "screens/cards/info/card_loading_records.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

class CardInfoRecordsTest : public testing::Test {
 protected:
  /// A board whose nodes have these icons: "25" voice, "30" story, "70" chibi costume, "71" costume.
  CardInfoIconSettings::Nodes Board(const std::vector<std::string>& icons) {
    // Masters pile up in m_masters during a test, so each call takes a new board code. The first
    // board is "board_0" with nodes "board_0_0", "board_0_1" and so on, and the lookup by
    // card_node_code returns only the nodes of that call.
    const std::string board = "board_" + std::to_string(m_boards++);
    for (size_t i = 0; i < icons.size(); ++i) {
      m_masters.Add(CardNodeMasterVO{
          .code = board + "_" + std::to_string(i), .card_node_code = board, .icon_file_name = icons[i]});
    }
    return m_masters.FindMasters<CardNodeMasterDTO>("card_node_code", board);
  }

  FakeMasters m_masters;
  int m_boards = 0;
};

TEST_F(CardInfoRecordsTest, EachRewardKindOfTheBoardSetsItsOwnFlag) {
  struct Case {
    std::vector<std::string> icons;
    bool costume, chibi, story, voice;
  };
  // The first row holds icons that set no flag. The row with "70" twice shows that a repeated icon
  // does no harm and that a chibi costume leaves the costume flag alone.
  const Case cases[] = {
      {{"20", "21", "22", "23", "24", "40", "50", "60"}, false, false, false, false},
      {{"20", "71"}, true, false, false, false},
      {{"70", "70", "21"}, false, true, false, false},
      {{"30"}, false, false, true, false},
      {{"25", "25"}, false, false, false, true},
      {{"25", "30", "70", "71"}, true, true, true, true},
  };
  for (const Case& expected : cases) {
    const auto nodes = Board(expected.icons);
    CardInfoIconSettings flags;
    int completed = 0;
    // The callback is counted, not just noted, so a second call would fail the test as well as a
    // missing one.
    flags.Setup(&nodes, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(flags.IsGainLive2DCostume, expected.costume) << testing::PrintToString(expected.icons);
    EXPECT_EQ(flags.IsGainChibiCostume, expected.chibi) << testing::PrintToString(expected.icons);
    EXPECT_EQ(flags.IsGainStory, expected.story) << testing::PrintToString(expected.icons);
    EXPECT_EQ(flags.IsGainVoice, expected.voice) << testing::PrintToString(expected.icons);
    EXPECT_EQ(CardInfoIconSettings::GetCardNodeIsVoice(&nodes), expected.voice);
  }
}

TEST_F(CardInfoRecordsTest, WithoutNodesEveryFlagIsClearedAndTheCallbackStillComes) {
  const auto nodes = Board({"25", "30", "70", "71"});
  CardInfoIconSettings flags;
  // Sets all four flags first, so that the Setup with null nodes has something to clear.
  flags.Setup(&nodes, [] {});
  int completed = 0;
  flags.Setup(nullptr, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(flags.IsGainLive2DCostume || flags.IsGainChibiCostume || flags.IsGainStory || flags.IsGainVoice);
  EXPECT_FALSE(CardInfoIconSettings::GetCardNodeIsStory(nullptr));
}

TEST_F(CardInfoRecordsTest, AVoiceRecordNamesThePackAndTheCueOnlyOfWhatItWasGiven) {
  m_masters.Add(CharacterMasterVO{.code = "ace", .file_name = "ch_0101"});
  m_masters.Add(VoiceMasterVO{.code = "cv_26_0101_0093", .character_master_code = "ace"});
  m_masters.Add(CardVoiceMasterVO{
      .code = "v", .card_master_code = "c", .play_category = 3, .voice_master_code = "cv_26_0101_0093"});
  const auto chara = m_masters.FindMaster<CharacterMasterDTO>("ace");
  const auto voice = m_masters.FindMaster<CardVoiceMasterDTO>("v");

  // The pack follows the character's file name, "ch_0101" giving "c0101_common", while the cue is
  // the code of the voice master.
  const CardVoiceDataContainer whole(voice, chara, {});
  EXPECT_EQ(whole.VoiceCode, "c0101_common");
  EXPECT_EQ(whole.CpkName(), "sound/voice/c0101_common.cpk");
  EXPECT_EQ(whole.VoiceCue, "cv_26_0101_0093");
  const CardVoiceDataContainer noVoice(nullptr, chara, {});
  EXPECT_EQ(noVoice.VoiceCue, "");
  // Without a character the whole path is empty, not a folder and extension around an empty name.
  const CardVoiceDataContainer noCharacter(voice, nullptr, {});
  EXPECT_EQ(noCharacter.CpkName(), "");
}

TEST_F(CardInfoRecordsTest, ADrawRecordNamesTheCardPacksInDrawOrder) {
  m_masters.Add(CardMasterVO{.code = "card_a", .file_name = "sc4101", .rarity = 4});
  m_masters.Add(CardMasterVO{.code = "card_b", .file_name = "sc1101", .rarity = 1});
  std::vector<Shared<GachaResultCardDTO>> drawn;
  // "card_b" is drawn twice, so three draws must give three names: a repeat is neither merged nor
  // moved.
  for (const char* code : {"card_b", "card_a", "card_b"}) {
    drawn.push_back(MakeShared<GachaResultCardDTO>(
        MakeShared<GachaResultCardVO>(GachaResultCardVO{.card_master_code = code}), nullptr, m_masters));
  }
  const CardAnimationContentsDataContainer contents(drawn);
  EXPECT_THAT(contents.TargetAssetBundleNames,
              testing::ElementsAre(drawn[0]->cardMasterDTO()->AssetBundleNormalName(),
                                   drawn[1]->cardMasterDTO()->AssetBundleNormalName(),
                                   drawn[0]->cardMasterDTO()->AssetBundleNormalName()));
  // Ties the name to the master's file name. The comparison above takes both sides from the same
  // method and would also hold for names that say nothing of the card.
  EXPECT_THAT(contents.TargetAssetBundleNames[1], testing::HasSubstr("sc4101"));
  EXPECT_TRUE(CardAnimationContentsDataContainer({}).TargetAssetBundleNames.empty());
}

}  // namespace
}  // namespace tunora
