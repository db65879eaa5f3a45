/*
 * Links a room object's master row to its related rows and derives grades, periods and asset names
 * from them. ResolveCodes does the lookups once through the finder; the other methods then work on
 * the stored results. Time checks read the clock at each call, so a limited look can start or end
 * while the same object is in use. Names of thumbnails and their bundles are built from the two
 * category numbers and the file name.
 */
#include "records/room/room_object_master_dto.h"

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "foundation/utils/unix_time.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/system/push_notification_master_dto.h"

namespace tunora {
namespace {

// Gives the folder of the first pair whose number matches, or an empty string for a category that
// is not listed.
std::string FolderOf(int category, std::initializer_list<std::pair<int, const char*>> folders) {
  const auto* folder = std::ranges::find(folders, category, &std::pair<int, const char*>::first);
  return folder == folders.end() ? "" : folder->second;
}

}  // namespace

bool RoomObjectTermMasterDTO::IsActivePeriod() const {
  // Takes the times from the record, because this class overrides ReleaseStartAt and ReleaseEndAt
  // to return 0.
  return HiddenMasterDTO(m_vo->release_start_at, m_vo->release_end_at).IsAppeared(UnixTime::Now());
}

std::string RoomObjectTermMasterDTO::GetObjectTextureName(const std::string& fileName, std::string_view side) const {
  // The folder is the object's and the picture is the term's: file "sofa", image "snow" and side
  // "_l" give "sofa/texture/snow_l.png" below the prefab folder.
  return fmt::format("in_game/camp/objects/prefab/{}/texture/{}{}.png", fileName, ImageFileName(), side);
}

void RoomObjectMasterDTO::ResolveCodes(IMasterFinder& finder) {
  // Found by a code derived from the object's own. The action cell getters allow for an object
  // without such a row.
  m_detail = finder.FindMaster<RoomObjectDetailMasterDTO>("RODM_" + Code());
  m_roomObjectGrowthMasters = finder.FindMasters<RoomObjectGrowthMasterDTO>("work_category", work_category());
  m_roomPopItemLevelMasters = finder.FindMasters<RoomPopItemLevelMasterDTO>("work_category", work_category());
  m_pushNotificationMaster = finder.FindMaster<PushNotificationMasterDTO>(m_vo->push_notification_master_code);
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_eventMaster = finder.FindMaster<EventMasterDTO>(m_vo->event_master_code);
  m_roomObjectTermMasters = finder.FindMasters<RoomObjectTermMasterDTO>("room_object_master_code", Code());
  // The range test relies on the enum running without gaps from ROOM_BG to ROOM_OBJECT. A wall,
  // type 3, looks up "C_ICON_0003"; with a type outside the range the icon master stays null.
  if (object_type() >= RoomObjectType::ROOM_BG && object_type() <= RoomObjectType::ROOM_OBJECT) {
    m_rewardIconMaster = finder.FindMaster<ItemMasterDTO>(fmt::format("C_ICON_{:04}", m_vo->object_type));
  }
}

// The column is text. Text that does not parse becomes 0, which matches no folder in
// GetMainAndSubCategory.
int RoomObjectMasterDTO::category_1() const { return ParseInt(m_vo->category_1).value_or(0); }

int RoomObjectMasterDTO::category_2() const { return ParseInt(m_vo->category_2).value_or(0); }

bool RoomObjectMasterDTO::IsActivePeriod() const {
  // Both ends belong to the period. A row with start and end at 0 is not active at the present
  // time.
  return LimitedStartAt() <= UnixTime::Now() && UnixTime::Now() <= LimitedEndAt();
}

int RoomObjectMasterDTO::GetGrade(int level) const {
  // Rows are taken by position and their Level is not checked, so the finder has to return them in
  // level order from 1 without gaps. Level 3 reads index 2; level 0, or one beyond the last row,
  // gives 1.
  return level >= 1 && level <= std::ssize(m_roomObjectGrowthMasters) ? m_roomObjectGrowthMasters[level - 1]->Grade()
                                                                      : 1;
}

Shared<RoomObjectTermMasterDTO> RoomObjectMasterDTO::CurrentRoomObjectTermMaster() const {
  // If two terms overlap, the one the finder listed first wins.
  const auto term =
      std::ranges::find_if(m_roomObjectTermMasters, [](const auto& row) { return row->IsActivePeriod(); });
  return term == m_roomObjectTermMasters.end() ? nullptr : *term;
}

std::string RoomObjectMasterDTO::TermIconFileName(std::string_view side) const {
  const auto term = CurrentRoomObjectTermMaster();
  // The empty name tells the caller to expect no limited look, and spares it a null check on the
  // term.
  return term ? term->GetObjectTextureName(file_name(), side) : "";
}

std::pair<std::string, std::string> RoomObjectMasterDTO::GetMainAndSubCategory() const {
  // clang-format off
  return {FolderOf(category_1(), {{1, "furniture_category"}, {2, "living_category"}, {3, "space_category"},
                                  {4, "facility_category"}}),
          FolderOf(category_2(), {{10, "desk"}, {11, "chair"}, {12, "storage"},
                                  {20, "sports"}, {21, "consumer_electronics"}, {22, "variety"},
                                  {30, "wall_decoration"}, {31, "particion"}, {32, "space"},
                                  {40, "floor"}, {50, "wall"}, {60, "pedestal"}, {70, "bg"}})};
  // clang-format on
}

std::string RoomObjectMasterDTO::ThumbnailFolder() const {
  const auto [main, sub] = GetMainAndSubCategory();
  // Depends on the categories alone: 2 and 21 give "living_category/consumer_electronics" at the
  // end of the path.
  return fmt::format("contents/camp/objects_thumbnail/{}/{}", main, sub);
}

std::string RoomObjectMasterDTO::GetThumbnailTextureName(int grade) const {
  // "ab_0012" at grade 2 is "thumbnail_ab001210": the grade takes the place of the last digit.
  const std::vector<std::string> parts = Split(file_name(), "_");
  // A name without a second part gives an empty number, and parts after the second are ignored.
  const std::string number = parts.size() > 1 && !parts[1].empty() ? parts[1].substr(0, parts[1].size() - 1) : "";
  return fmt::format("{}/thumbnail_{}{}{}10.png", ThumbnailFolder(), parts.at(0), number, grade);
}

std::string RoomObjectMasterDTO::RoomObjectRewardAssetBundleName() const {
  // The icon master is the one ResolveCodes chose by object type, and is null for types outside
  // its range.
  return OwnRewardIcon::BundleName(IconFileName(), m_rewardIconMaster);
}

std::string RoomObjectMasterDTO::RoomObjectRewardIconTextureName(SizeType size) const {
  return OwnRewardIcon::TextureName(IconFileName(), size);
}

}  // namespace tunora
