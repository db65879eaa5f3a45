/*
 * Holds the master rows for stories, their cast, their member episodes and their first-clear
 * rewards. Plain getters read the row directly, while the getters that return a master read
 * pointers that ResolveCodes fills in through the finder. Those pointers are null before that and
 * wherever no master was found, so callers have to check them. Time tests take the current time as
 * a parameter, in the same Unix seconds as the row.
 */
#pragma once

#include "engine/format/date_time.h"
#include "records/reward/reward.h"
#include "records/story/story_chapter_master_dto.h"
#include "server/master/master_dto.h"
#include "server/vo/story_master_vo.h"

namespace tunora {

// Only pointers to these are held here, so their headers are needed just in the .cpp file.
class CardMasterDTO;
class CharacterGroupMasterDTO;
class CharacterMasterDTO;
class DeckMasterDTO;
class EventMasterDTO;
class ItemMasterDTO;
class MusicMasterDTO;
class MusicProfileMasterDTO;

/// A character who appears in a story.
class AdventStoryCharacterMasterDTO : public MasterDTO<AdventStoryCharacterMasterVO> {
 public:
  const std::string& StoryMaterCode() const { return m_vo->story_master_code; }
  // Null when the character is unknown. StoryMasterDTO drops such rows from its cast list.
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CharacterMasterDTO> m_characterMaster;
};

/// A script, and possibly a song and a second script after it.
class StoryMasterDTO : public RewardMasterDTO<StoryMasterVO> {
 public:
  // The numbers are those of the story_type column, and SpecialStoryDTO searches the table by
  // them. Inserting a value in the middle would shift the later ones and make rows change type.
  enum class StoryTypes {
    Main = 1,
    Character,
    Event,
    Card_FirstPart,
    Card_LatterPart,
    Birthday,
    Special_Event,
    Login_Bonus,
    Extra,
    // One past the last type, here 10; it is not a type itself.
    MAX
  };

  // Defined as text so that it can be compared with the category column of other rows.
  static constexpr char MASTER_NAME[] = "StoryMaster";

  // A story given as a reward goes by its title.
  std::string Name() const override { return Title(); }
  StoryTypes StoryType() const { return ToEnum<StoryTypes>(m_vo->story_type); }
  // Any value other than 1 counts as no.
  bool HasMember() const { return m_vo->has_member == 1; }
  const std::string& Title() const { return m_vo->title; }
  const std::string& Description() const { return m_vo->description; }
  const std::string& RawDescription() const { return m_vo->raw_description; }
  const std::string& UnlockDescription() const { return m_vo->unlock_description; }
  const std::string& StartScriptName() const { return m_vo->start_script_name; }
  const std::string& EndScriptName() const { return m_vo->end_script_name; }
  const std::string& MusicMasterCode() const { return m_vo->music_master_code; }
  const std::string& MyDeckMasterCode() const { return m_vo->my_deck_master_code; }
  const std::string& CourtCategory() const { return m_vo->court_category; }
  // Names the table in which TargetMasterCode is looked up: characters, cards or events. Other
  // values resolve to nothing.
  const std::string& TargetCategory() const { return m_vo->target_category; }
  const std::string& TargetMasterCode() const { return m_vo->target_master_code; }
  int Episode() const { return m_vo->episode; }
  int64_t OrderIndex() const { return m_vo->order_index; }
  const std::string& NextStoryCode() const { return m_vo->next_story_master_code; }
  const std::string& RequireStoryCode() const { return m_vo->require_story_master_code; }
  // Goes with ReleaseItem: how many of that item the unlocking takes.
  int RequireReleaseItemQuantity() const { return m_vo->require_item_quantity; }
  bool IsFullVoice() const { return m_vo->is_full_voice; }

  // MainStoriesDTO files a story under this chapter's code, so a main story must have one.
  const Shared<StoryChapterMasterDTO>& ChapterMaster() const { return m_chapterMaster; }
  const Shared<MusicMasterDTO>& MusicMaster() const { return m_musicMaster; }
  const Shared<DeckMasterDTO>& MyDeckMaster() const { return m_myDeckMaster; }
  const Shared<CharacterGroupMasterDTO>& EnemyCharacterGroupMaster() const { return m_enemyCharacterGroupMaster; }
  // Comes from the target or, with precedence, from the sub target. It is null for a story about
  // no character.
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  // The same item for every story, not a value of the row.
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_rewardIconMaster; }
  const Shared<ItemMasterDTO>& ReleaseItem() const { return m_releaseItem; }
  /// In the characters' order, each once.
  const std::vector<Shared<AdventStoryCharacterMasterDTO>>& AdventStoryCharacterMasters() const {
    return m_adventStoryCharacterMasters;
  }

  // The zero date when the row has none.
  DateTime StartAt() const { return ReleaseStartAt() > 0 ? DateTime::LocalFromUnix(ReleaseStartAt()) : DateTime(); }
  DateTime AvailableAt() const {
    return m_vo->available_at > 0 ? DateTime::LocalFromUnix(m_vo->available_at) : DateTime();
  }
  // The start itself does not count: with a start of 1000 it is false at 1000 and true at 1001. A
  // start of 0 has passed for any real time.
  bool IsStartTime(int64_t now) const { return ReleaseStartAt() < now; }
  // Tests available_at, which is separate from the release start, so a story can have started and
  // still not be readable. The comparison is strict here too.
  bool CanStoryRead(int64_t now) const { return m_vo->available_at < now; }
  /// It can be unlocked with items, during WithinReleaseTime.
  bool IsReleaseStorySetting() const {
    // A start of 0 means that there is no such period. This does not look at the current time.
    return m_vo->use_item_release_start_at >= 1 && !m_vo->require_item_master_code.empty();
  }
  bool WithinReleaseTime(int64_t now) const {
    // A temporary object lends its window test to the item period, so that both kinds of period
    // treat their ends alike.
    return HiddenMasterDTO(m_vo->use_item_release_start_at, m_vo->use_item_release_end_at).IsAppeared(now);
  }

 private:
  // Calls the two helpers below, which rely on the same finder and are not meant to run alone.
  void ResolveCodes(IMasterFinder& finder) override;
  void ResolveCharacters(IMasterFinder& finder);
  void ResolveTarget(IMasterFinder& finder);

  Shared<StoryChapterMasterDTO> m_chapterMaster;
  Shared<MusicMasterDTO> m_musicMaster;
  Shared<DeckMasterDTO> m_myDeckMaster;
  Shared<CharacterGroupMasterDTO> m_enemyCharacterGroupMaster;
  // The one pointer that ResolveTarget may write twice.
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<CardMasterDTO> m_cardMaster;
  Shared<EventMasterDTO> m_eventMaster;
  Shared<ItemMasterDTO> m_rewardIconMaster;
  Shared<ItemMasterDTO> m_releaseItem;
  std::vector<Shared<AdventStoryCharacterMasterDTO>> m_adventStoryCharacterMasters;
};

/// One episode of a story that is told member by member.
class StoryMemberMasterDTO : public MasterDTO<StoryMemberMasterVO> {
 public:
  const std::string& StoryMasterCode() const { return m_vo->story_master_code; }
  int OrderIndex() const { return m_vo->order_index; }
  const std::string& StartScriptName() const { return m_vo->start_script_name; }
  const std::string& EndScriptName() const { return m_vo->end_script_name; }
};

/// At most one of its three masters is set.
class StoryFirstClearRewardMasterDTO : public MasterDTO<StoryFirstClearRewardMasterVO> {
 public:
  const std::string& StoryMasterCode() const { return m_vo->story_master_code; }
  // Decides which table GainMasterCode belongs to, and so which of the three pointers can be set.
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  // Null for every other category, and also when the item is unknown.
  const Shared<ItemMasterDTO>& ItemMaster() const { return m_itemMaster; }
  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicProfileMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<ItemMasterDTO> m_itemMaster;
  Shared<CardMasterDTO> m_cardMaster;
  Shared<MusicProfileMasterDTO> m_musicProfileMaster;
};

}  // namespace tunora
