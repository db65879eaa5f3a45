/*
 * Checks three small rules of the character detail screen: which costumes are listed, how the rank
 * cap is written and which place a model's size selects. Each rule is a static method, called
 * directly with records made from in-memory masters, so no screen has to be built.
 */
#include <gmock/gmock.h>

#include "records/character/character_detail_dto.h"
#include "records/character/character_dto.h"
#include "records/costume/costume_master_dto.h"
#include "screens/characters/detail/character_detail_manager.h"
#include "screens/characters/detail/character_detail_panels.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/story_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

TEST(CharacterCostumeList, ListsWhatIsUnlockedAlwaysAndTheRestOnlyWhileOnOffer) {
  FakeMasters masters;
  const auto costume = [&](const std::string& code, int64_t releaseStart, int64_t introduceEnd) {
    masters.Add(CostumeMasterVO{.code = code, .release_start_at = releaseStart, .introduce_end_at = introduceEnd});
    return masters.FindMaster<CostumeMasterDTO>(code);
  };
  CharacterDetailVO vo;
  // This is the one unlocked costume. Its case below fails both dates, starting at 200 and ending
  // at 50 around a NOW of 100, and is listed all the same.
  vo.costume.push_back(MakeShared<NewVO>(NewVO{.code = "owned_out_of_term"}));
  const CharacterDetailDTO detail(MakeShared<CharacterDetailVO>(vo), masters);
  constexpr int64_t NOW = 100;

  // The columns are code, release start, introduction end and whether it is listed. A costume that
  // is not unlocked must have started before NOW, so a start equal to NOW is still too early. An
  // introduction end of 0 sets no end, as "on_offer" shows.
  const std::tuple<std::string, int64_t, int64_t, bool> cases[] = {
      {"owned_out_of_term", 200, 50, true},    {"on_offer", 10, 0, true},
      {"released_this_second", NOW, 0, false}, {"not_yet_released", 200, 0, false},
      {"introduction_over", 10, 50, false},
  };
  for (const auto& [code, releaseStart, introduceEnd, isListed] : cases) {
    EXPECT_EQ(CharacterDetailCostumeList::IsListed(*costume(code, releaseStart, introduceEnd), detail, NOW), isListed)
        << code;
  }
}

TEST(CharacterRankList, ShowsTheCapWithTheGainedPartInColour) {
  // The first number is the cap before the gain, so 20 and 15 read as 35 with +15 in colour. A
  // gain of zero is still written out.
  EXPECT_EQ(CharacterRankList::RankCapText(20, 0), "20(<color=#16ade7>+0</color>)");
  EXPECT_EQ(CharacterRankList::RankCapText(20, 15), "35(<color=#16ade7>+15</color>)");
}

TEST(CharacterDetailStage, PlacesModelsOfEverySizeAndNoneOfAnUnknownOne) {
  FakeMasters masters;
  // Sizes 1 to 6 map to indexes 0 to 5. Their neighbours 0 and 7 give no index, so nothing outside
  // the range may be used to pick a place.
  for (const auto& [size, index] :
       {std::pair{1, std::optional(0)}, {6, std::optional(5)}, {0, std::optional<int>()}, {7, std::optional<int>()}}) {
    const std::string code = "chara_" + std::to_string(size);
    masters.Add(CharacterMasterVO{.code = code, .live2d_size = size});
    CharacterDTO character;
    character.SetVO(MakeShared<CharacterVO>(CharacterVO{.character_master_code = code}), masters);
    EXPECT_EQ(CharacterDetailManager::SizeIndex(character), index) << size;
  }
}

}  // namespace
}  // namespace tunora
