/*
 * Checks the records that hang on a character: voice lines and figure, the terms of a costume, and
 * the stories in which the character appears. Each test fills its own masters and reads the
 * records back through them. The story test also joins a server answer to those masters, and there
 * the player's rank and the reserved codes decide what is shown.
 */
#include <gmock/gmock.h>

#include "records/character/character_list_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/story/character_stories_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using testing::ElementsAre;

TEST(CharacterMaster, NamesItsFigureAndSpeaksOnlyItsOwnLines) {
  FakeMasters masters;
  // The file name carries extra letters on both sides of the number, which shows what the script
  // name keeps: the first three characters go and 0012xyz remains.
  masters.Add(CharacterMasterVO{.code = "chara_0012", .chibi_chara_master_code = "figure", .file_name = "abc0012xyz"});
  masters.Add(ChibiCharaMasterVO{.code = "figure"});
  // Another character's line, whose code also ends in 01. It has to stay out of both the search by
  // occasion and the search by number.
  masters.Add(VoiceMasterVO{
      .code = "other_01", .character_master_code = "chara_0013", .is_music_result_b1 = true, .words = "No."});
  masters.Add(VoiceMasterVO{
      .code = "own_01", .character_master_code = "chara_0012", .is_level_up2 = true, .words = "Stronger!"});
  const auto character = masters.FindMaster<CharacterMasterDTO>("chara_0012");
  const auto entry = MakeShared<CharacterListVO>(CharacterListVO{.character_master_code = "chara_0012"});
  // Compares pointers, so the list entry has to lead to the very same master object.
  EXPECT_EQ(CharacterListDTO(entry, masters).CharacterMaster(), character);
  EXPECT_EQ(character->VoiceCode(), "c0012_common");
  // The figure's own row holds no number, so this name has to come from the character it belongs
  // to.
  EXPECT_EQ(character->ChibiCharaMaster()->VoiceCode(), "c0012_common");
  EXPECT_EQ(character->CharaScriptName(), "charascript_34_0012xyz");
  EXPECT_EQ(character->GetLevelupVoiceCue(), "own_01");
  // Only the other character has a line for this occasion, and the answer is then an empty cue.
  EXPECT_EQ(character->GetResultRankBVoiceCue(), "");
  EXPECT_EQ(character->GetVoiceCueWords("01"), "Stronger!");
}

TEST(CostumeMaster, ReleaseTermExcludesItsEndsAndIntroductionIncludesThem) {
  FakeMasters masters;
  masters.Add(CostumeMasterVO{
      .code = "c", .release_start_at = 10, .release_end_at = 20, .introduce_start_at = 10, .introduce_end_at = 20});
  // With both terms set to 10 and 20, times 10 and 20 are introduced but not released, and only 11
  // is both.
  const auto costume = masters.FindMaster<CostumeMasterDTO>("c");
  for (const auto& [time, isReleased, isIntroduced] :
       {std::tuple{9, false, false}, {10, false, true}, {11, true, true}, {20, false, true}, {21, false, false}}) {
    EXPECT_EQ(costume->IsReleaseTerm(time), isReleased) << time;
    EXPECT_EQ(costume->IsIntroduceTerm(time), isIntroduced) << time;
  }
}

// Goes straight through the pointer, so the chapter must exist.
std::vector<std::string> CodesOf(const Shared<StoryChapterDTO>& chapter) {
  std::vector<std::string> codes;
  for (const auto& story : chapter->StoryList()) codes.push_back(story->StoryMaster()->Code());
  return codes;
}

TEST(CharacterStories, ShowOneLockedMainStoryAndOnlyEditionsOpenToThePlayer) {
  using enum StoryMasterDTO::StoryTypes;
  FakeMasters masters;
  masters.Add(CharacterMasterVO{.code = "chara_0001"});
  masters.Add(StoryEditionMasterVO{.code = "open"});
  // Asks for rank 6 while the player below has rank 5, which closes this edition and with it story
  // a.
  masters.Add(StoryEditionMasterVO{.code = "later", .require_user_rank = 6});
  masters.Add(StoryChapterMasterVO{.code = "one", .story_edition_master_code = "open"});
  masters.Add(StoryChapterMasterVO{.code = "two", .story_edition_master_code = "later"});
  int episode = 0;
  for (const auto& [code, chapter, type] : {std::tuple{"a", "two", Main},
                                            {"b", "one", Main},
                                            {"c", "one", Main},
                                            {"d", "one", Main},
                                            {"e", "one", Character},
                                            {"f", "one", Birthday}}) {
    masters.Add(StoryMasterVO{
        .code = code, .chapter_master_code = chapter, .story_type = static_cast<int>(type), .episode = ++episode});
    // Each story is linked to the character twice, so a story listed once for each link would show
    // up double below.
    for (int twice = 0; twice < 2; ++twice)
      masters.Add(AdventStoryCharacterMasterVO{.story_master_code = code, .character_master_code = "chara_0001"});
  }
  // The player holds b, e and f. Of these e is also reserved, while e and f are marked as new.
  const auto answer = FromJsonText<CharacterStoriesVO>(R"({"reserve_stories": ["e"],
      "stories": [{"code": "b"}, {"code": "e", "is_new": 1}, {"code": "f", "is_new": 1}]})");
  CharacterStoriesDTO stories(MakeShared<CharacterStoriesVO>(answer), "chara_0001", 5, masters.now);
  stories.SetCharacterStories(masters);

  ASSERT_EQ(stories.StoryEditions().size(), 1u);
  // b is held and c follows as the one locked story; d stays hidden behind it.
  EXPECT_THAT(CodesOf(stories.StoryEditions()[0]->GetChapter("one")), ElementsAre("b", "c"));
  EXPECT_THAT(CodesOf(stories.GetChapter(Character)), ElementsAre("e"));
  // The birthday story does not make an event chapter, so the pointer is empty.
  EXPECT_FALSE(stories.GetChapter(Event));
  // e is new but reserved, and a reserved story does not raise the mark.
  EXPECT_FALSE(stories.ExistsNewCharacterStory());
  // The mark comes from f: a new birthday story counts as an event story here.
  EXPECT_TRUE(stories.ExistsNewEventStory());
}

}  // namespace

}  // namespace tunora
