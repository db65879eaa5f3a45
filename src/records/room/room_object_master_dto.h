/*
 * Describes what can be bought and placed in a room, together with its actions, its limited looks
 * and its rows per level. RoomObjectMasterDTO is the centre: ResolveCodes fills its private links,
 * and the getters read either the record or those links. Three separate time spans are involved:
 * when it is sold, when its limited effect works, and when a limited look is shown. Until the
 * codes are resolved the lists are empty and the links null, so grades read as 1 and action cell
 * codes as empty.
 */
#pragma once

#include "records/item/item_master_dto.h"
#include "records/reward/reward.h"
#include "records/room/room_object_level_master_dto.h"
#include "server/master/master_dto.h"
#include "server/vo/room_master_vo.h"

namespace tunora {

class CharacterMasterDTO;
class EventMasterDTO;
class ItemMasterDTO;
class PushNotificationMasterDTO;

/// Which actions characters can take at an object's two sides. Its code is "RODM_" and the object's.
class RoomObjectDetailMasterDTO : public MasterDTO<RoomObjectDetailMasterVO> {
 public:
  // Names the object this row belongs to, though the object finds the row by its prefixed code and
  // not by this column.
  const std::string& RoomObjectMasterCode() const { return m_vo->room_object_master_code; }
  const std::string& RoomActionLeftCellCode() const { return m_vo->room_action_left_sell_code; }
  const std::string& RoomActionRightCellCode() const { return m_vo->room_action_right_sell_code; }
};

/// A look that an object has for a limited time. The finder lists it outside that time too.
class RoomObjectTermMasterDTO : public MasterDTO<RoomObjectTermMasterVO> {
 public:
  const std::string& ImageFileName() const { return m_vo->image_file_name; }
  const std::string& Description() const { return m_vo->description; }
  const std::string& ShortDescription() const { return m_vo->short_description; }
  // Both bounds read 0 so that the real term does not hide the row; IsActivePeriod takes the real
  // times from the record instead.
  int64_t ReleaseStartAt() const override { return 0; }
  int64_t ReleaseEndAt() const override { return 0; }
  /// By the device's clock.
  bool IsActivePeriod() const;
  // side is appended to the picture's name as it is, so it has to bring its own underscore, as in
  // "_l".
  std::string GetObjectTextureName(const std::string& fileName, std::string_view side) const;
};

// Numbered from 1 to 5 to match the object_type column. ResolveCodes tests the first and last as a
// range and puts the number into the reward icon's code, so new values must not be slipped in
// between.
enum class RoomObjectType { ROOM_BG = 1, ROOM_BASE, ROOM_WALL, ROOM_FLOOR, ROOM_OBJECT };

/// A kind of thing that a room is built or furnished with.
class RoomObjectMasterDTO : public RewardMasterDTO<RoomObjectMasterVO> {
 public:
  static constexpr char MASTER_NAME[] = "RoomObjectMaster";

  RoomObjectType object_type() const { return ToEnum<RoomObjectType>(m_vo->object_type); }
  /// 0 for a column that is no number.
  int category_1() const;
  int category_2() const;
  /// In cells.
  Vec2 size() const { return {m_vo->size_x, m_vo->size_y}; }
  // Looks at the end of sale alone: an end of 0 means not limited, and an end that has already
  // passed still counts as limited.
  bool is_limited_item() const { return m_vo->sales_end_at > 0; }
  // More than a label: it names the prefab bundle and the folder of term pictures, and is split at
  // underscores for the thumbnail.
  const std::string& file_name() const { return m_vo->file_name; }
  int target_type() const { return m_vo->target_type; }
  int location_type() const { return m_vo->location_type; }
  const std::string& reverse_code() const { return m_vo->reverse_code; }
  // Selects the growth and production rows in ResolveCodes. Objects with equal values get the same
  // rows and so the same costs, grades and item timing.
  const std::string& work_category() const { return m_vo->work_category; }
  int buy_gold_price() const { return m_vo->buy_gold_price; }
  int buy_pulse_gem_price() const { return m_vo->buy_pulse_gem_price; }
  int sell_price() const { return m_vo->sell_price; }
  int limit_quantity() const { return m_vo->limit_quantity; }
  int order_index() const { return m_vo->order_index; }
  bool is_lock() const { return m_vo->is_lock; }
  bool is_new_item() const { return m_vo->is_new_item; }
  const std::string& description() const { return m_vo->description; }
  const std::string& unlock_description() const { return m_vo->unlock_description; }
  // The sale period is only reported here; IsActivePeriod does not consider it.
  int64_t SalesStartAt() const { return m_vo->sales_start_at; }
  int64_t SalesEndAt() const { return m_vo->sales_end_at; }
  int RequiredUserRank() const { return m_vo->required_user_rank; }
  int RecommendedIndex() const { return m_vo->recommended_index; }
  const std::string& IconFileName() const { return m_vo->icon_file_name; }

  // The period in which its limited effect works.
  int64_t LimitedStartAt() const { return m_vo->work_start_at; }
  int64_t LimitedEndAt() const { return m_vo->work_end_at; }
  // By the device's clock, and about the effect alone; whether a limited look is on is for
  // CurrentRoomObjectTermMaster to tell.
  bool IsActivePeriod() const;

  // Index 0 is taken as level 1 by GetGrade, so the order must be kept.
  const std::vector<Shared<RoomObjectGrowthMasterDTO>>& RoomObjectGrowthMasters() const {
    return m_roomObjectGrowthMasters;
  }
  const std::vector<Shared<RoomPopItemLevelMasterDTO>>& RoomPopItemLevelMasters() const {
    return m_roomPopItemLevelMasters;
  }
  // Includes looks that are over or have not begun; use CurrentRoomObjectTermMaster for the one to
  // show.
  const std::vector<Shared<RoomObjectTermMasterDTO>>& RoomObjectTermMasters() const { return m_roomObjectTermMasters; }
  const Shared<PushNotificationMasterDTO>& PushNotificationMaster() const { return m_pushNotificationMaster; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<EventMasterDTO>& EventMaster() const { return m_eventMaster; }
  const Shared<ItemMasterDTO>& RewardIconMaster() const { return m_rewardIconMaster; }
  // Returned by value, unlike the other codes, because the empty fallback is a temporary that a
  // reference would outlive.
  std::string LeftActionCellCode() const { return m_detail ? m_detail->RoomActionLeftCellCode() : ""; }
  std::string RightActionCellCode() const { return m_detail ? m_detail->RoomActionRightCellCode() : ""; }
  /// The look at that level; 1 when there is no row for it.
  int GetGrade(int level) const;

  // None, and empty, while no limited look is on.
  Shared<RoomObjectTermMasterDTO> CurrentRoomObjectTermMaster() const;
  // The suffix picks the picture for the object's left side; both sides come from the same term as
  // long as none starts or ends between the calls.
  std::string TermIconLeftFileName() const { return TermIconFileName("_l"); }
  std::string TermIconRightFileName() const { return TermIconFileName("_r"); }

  /// The names of the two folders.
  std::pair<std::string, std::string> GetMainAndSubCategory() const;
  // The file name "ab_0012" gives "in_game/camp/objects/prefab/ab_0012.orvex3d", whatever the
  // grade.
  std::string GetAssetBundlePath() const { return "in_game/camp/objects/prefab/" + file_name() + ".orvex3d"; }
  // One bundle holds a whole folder of thumbnails, so objects with the same two categories share
  // it and GetThumbnailTextureName picks the picture inside.
  std::string GetThumbnailAssetBundlePath() const { return ThumbnailFolder() + ".orvex3d"; }
  // Expects the grade, not the level; GetGrade turns one into the other.
  std::string GetThumbnailTextureName(int grade) const;
  std::string RoomObjectRewardAssetBundleName() const;
  std::string RoomObjectRewardIconTextureName(SizeType size) const;

 private:
  // Every link below is set here, so a new one needs its lookup added to this method.
  void ResolveCodes(IMasterFinder& finder) override;
  std::string TermIconFileName(std::string_view side) const;
  std::string ThumbnailFolder() const;

  // May be null, which the action cell getters check before reading it.
  Shared<RoomObjectDetailMasterDTO> m_detail;
  std::vector<Shared<RoomObjectGrowthMasterDTO>> m_roomObjectGrowthMasters;
  std::vector<Shared<RoomPopItemLevelMasterDTO>> m_roomPopItemLevelMasters;
  // Matched by the object's own code and not by work category, so limited looks are not shared
  // between objects.
  std::vector<Shared<RoomObjectTermMasterDTO>> m_roomObjectTermMasters;
  Shared<PushNotificationMasterDTO> m_pushNotificationMaster;
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<EventMasterDTO> m_eventMaster;
  Shared<ItemMasterDTO> m_rewardIconMaster;
};

}  // namespace tunora
