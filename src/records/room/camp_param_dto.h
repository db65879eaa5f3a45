#pragma once

#include "engine/core/math.h"
#include "engine/format/date_time.h"
#include "server/master/master_finder.h"
#include "server/vo/room_vo.h"

namespace tunora {

struct CampSetAreaDTO {
  /// Of the floor.
  std::string room_object_master_code;
  Vec2 cell{};
  /// The size, from 0 (S) to 3 (LL).
  int type = 0;
  std::string wall_master_code;
};

struct CampSetObjectDTO {
  std::string room_object_master_code;
  Vec2 cell{};
  /// Quarter turns.
  int rotate_state = 0;
  /// 0 for an object without levels.
  int level = 0;
};

/// The layout of a room.
struct CampDataDTO {
  static CampDataDTO FromVO(const CampDataVO& vo);
  CampDataVO ToVO() const;

  std::string bgMasterCode;
  std::string pedestalMasterCode;
  std::vector<CampSetAreaDTO> areas;
  std::vector<CampSetObjectDTO> objects;
  /// Whether the room is shown mirrored.
  bool reverse = false;
};

/// One room. Changes go into the record that a save sends.
class CampParamDTO {
 public:
  explicit CampParamDTO(Shared<CampParamVO> vo);

  int Index() const { return m_vo->room_index; }
  int SortOrder() const { return m_vo->room_order; }
  const std::string& Name() const { return m_vo->name; }
  bool IsMain() const { return m_vo->is_main; }
  bool IsLock() const { return m_vo->is_lock; }
  int PublicStatus() const { return m_vo->public_status; }
  void SetIndex(int index) { m_vo->room_index = index; }
  void SetName(std::string name) { m_vo->name = std::move(name); }
  void SetIsMain(bool value) { m_vo->is_main = value; }
  void SetIsLock(bool value) { m_vo->is_lock = value; }
  void SetPublicStatus(int range) { m_vo->public_status = range; }
  /// A PNG picture in Base64.
  const std::string& ThumbnailString() const { return m_vo->capture_data; }
  void SetThumbnailString(std::string text) { m_vo->capture_data = std::move(text); }

  /// A room that was never saved is stamped with the time of the first reading.
  int64_t LastUpdatedAtToUnix();
  void SetLastUpdatedAtToUnix(int64_t time) { m_vo->last_updated_at = time; }
  DateTime LastUpdatedAt() { return DateTime::LocalFromUnix(LastUpdatedAtToUnix()); }

  /// As it was loaded.
  tunora::CampDataDTO CampDataDTO;
  // The room world sets these from the player's rank.
  int UnlockUserRank = 999;
  bool IsActive = false;

 private:
  Shared<CampParamVO> m_vo;
};

}  // namespace tunora
