#include "server/master/master_tables.h"

#include "server/vo/base_master_vo.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/local_master_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/skill_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/system_master_vo.h"

namespace tunora {
namespace {

template <class Row>
Shared<BaseMasterVO> CreateRow() {
  return MakeShared<Row>();
}

template <class... Rows>
std::vector<MasterTable> TablesOf() {
  return {{MasterTableName(RecordTypeOf<Rows>()), RecordTypeOf<Rows>(), &CreateRow<Rows>}...};
}

}  // namespace

const std::vector<MasterTable>& MasterTables() {
  static const std::vector<MasterTable> tables =
      TablesOf<AssetsMasterVO, VoiceMasterVO, CardVoiceMasterVO, BgImageMasterVO, CharacterMasterVO,
               CharacterProfileMasterVO, CharacterGroupMasterVO, CharacterGroupMemberMasterVO, CardMasterVO,
               CardNodeMasterVO, CardLevelMasterVO, DeckMasterVO, ChibiCharaMasterVO, SchoolMasterVO, SkillMasterVO,
               SpecialSkillMasterVO, SpecialSkillMotionMasterVO, LeaderSkillMasterVO, CostumeMasterVO,
               CostumeDetailMasterVO, MusicMasterVO, MusicProfileMasterVO, MusicPlayRewardMasterVO, UserRankMasterVO,
               CharacterRankMasterVO, ItemMasterVO, StoryMasterVO, StoryChapterMasterVO, StoryEditionMasterVO,
               AdventStoryCharacterMasterVO, StoryFirstClearRewardMasterVO, StoryMemberMasterVO, RoomActionCellMasterVO,
               RoomActionCharacterMasterVO, RoomActionMasterVO, RoomCharacterVoiceMasterVO, RoomObjectDetailMasterVO,
               RoomObjectMasterVO, RoomObjectGrowthMasterVO, RoomStatusUpMasterVO, RoomPopItemLevelMasterVO,
               RoomObjectTermMasterVO, MusicActionMasterVO, MusicCharacterActionMasterVO, SituationCardMasterVO,
               SituationRewardMasterVO, SituationSettingMasterVO, MissionMasterVO, CharacterRankRewardMasterVO,
               EventMasterVO, EventDetailMasterVO, EventRankingRewardMasterVO, EventRankingRewardDetailMasterVO,
               EventPointRewardMasterVO, EventShopMasterVO, EventShopDetailMasterVO, EventCharacterRankMasterVO,
               EventCharacterRankRewardMasterVO, TipsMasterVO, DecorationMasterVO, ShopCategoryMasterVO,
               ShopProductMasterVO, EventBonusCardMasterVO, HelpMasterVO, PushNotificationMasterVO, FluffetMasterVO,
               HomeMenuMasterVO, EventEncounterMasterVO, EventEncounterLevelMasterVO, EventEncounterCharacterMasterVO,
               MissionMusicTargetMasterVO, BirthdayRoomMasterVO, BirthdayRoomCharacterMasterVO, EventCoopMasterVO,
               EventCoopLevelMasterVO, EventCoopCharacterMasterVO, EventCoopPointRewardMasterVO, ParadeMasterVO,
               PanelMissionMasterVO, PanelSheetMasterVO, PanelMemberMasterVO, ExtraRewardMasterVO, PriorityMasterVO,
               EventRepeatMasterVO, RepeatRewardMasterVO, EventChibiCharaCostumeMasterVO, EventCharacterGradeMasterVO,
               DownloadSkipAssetMasterVO, ItemPackMasterVO, ItemPackMemberMasterVO>();
  return tables;
}

std::string MasterTableName(const RecordType& row) {
  std::string_view typeName = row.name;
  typeName.remove_prefix(typeName.rfind(':') + 1);
  if (typeName.ends_with("VO")) typeName.remove_suffix(2);

  std::string name;
  for (const unsigned char letter : typeName) {
    if (std::isupper(letter) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(letter));
  }
  return name + 's';
}

}  // namespace tunora
