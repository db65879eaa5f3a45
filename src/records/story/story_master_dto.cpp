/*
 * Turns the codes in story rows into pointers to other masters, once the finder can supply them. A
 * story resolves its plain links first, then its cast, then the character, card or event it is
 * about. Rewards are resolved by category in the same way. A code that leads nowhere leaves its
 * pointer null.
 */
#include "records/story/story_master_dto.h"

#include "foundation/logging/debug.h"
#include "foundation/utils/utils.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/deck/deck_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"

namespace tunora {

void AdventStoryCharacterMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
}

void StoryMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_musicMaster = finder.FindMaster<MusicMasterDTO>(m_vo->music_master_code);
  m_chapterMaster = finder.FindMaster<StoryChapterMasterDTO>(m_vo->chapter_master_code);
  m_enemyCharacterGroupMaster = finder.FindMaster<CharacterGroupMasterDTO>(m_vo->enemy_character_group_master_code);
  m_myDeckMaster = finder.FindMaster<DeckMasterDTO>(m_vo->my_deck_master_code);
  // The code is fixed, so every story shows the same icon.
  m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>("C_ICON_0006");
  m_releaseItem = finder.FindMaster<ItemMasterDTO>(m_vo->require_item_master_code);
  ResolveCharacters(finder);
  ResolveTarget(finder);
}

void StoryMasterDTO::ResolveCharacters(IMasterFinder& finder) {
  // These rows must have resolved their own characters by now, or the next step would drop them
  // all.
  auto rows = finder.FindMasters<AdventStoryCharacterMasterDTO>("story_master_code", Code());
  // Must come first, as the sort and the duplicate check both read through the character pointer.
  std::erase_if(rows, [](const auto& row) { return !row->CharacterMaster(); });
  // Characters with order 2, 1, 2, the two 2s being the same one, sort to 1, 2, 2 and end as 1, 2.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->CharacterMaster()->OrderIndex(); });
  m_adventStoryCharacterMasters = Utils::Distinct(rows, [](const auto& row) { return row->CharacterMaster()->Code(); });
}

void StoryMasterDTO::ResolveTarget(IMasterFinder& finder) {
  if (TargetCategory() == "CharacterMaster")
    m_characterMaster = finder.FindMaster<CharacterMasterDTO>(TargetMasterCode());
  if (TargetCategory() == "CardMaster") m_cardMaster = finder.FindMaster<CardMasterDTO>(TargetMasterCode());
  if (TargetCategory() == "EventMaster") m_eventMaster = finder.FindMaster<EventMasterDTO>(TargetMasterCode());

  // Runs after the main target and writes the same field, so a sub-target character replaces one
  // set above. A card or event story can name its character this way.
  if (m_vo->target_sub_category == "CharacterMaster") {
    m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->target_sub_master_code);
  } else if (!m_vo->target_sub_category.empty()) {
    // Any other sub category is only logged, and the story keeps its main target.
    Debug::LogError("target_sub_categoryに" + m_vo->target_sub_category + "が指定されています。");
  }
}

// A category that matches none of the three names leaves all the pointers null.
void StoryFirstClearRewardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  if (GainCategory() == ItemMasterDTO::MASTER_NAME) m_itemMaster = finder.FindMaster<ItemMasterDTO>(GainMasterCode());
  if (GainCategory() == CardMasterDTO::MASTER_NAME) m_cardMaster = finder.FindMaster<CardMasterDTO>(GainMasterCode());
  if (GainCategory() == MusicProfileMasterDTO::MASTER_NAME) {
    m_musicProfileMaster = finder.FindMaster<MusicProfileMasterDTO>(GainMasterCode());
  }
}

}  // namespace tunora
