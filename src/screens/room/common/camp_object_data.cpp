/*
 * Combines a room object's master with the player's counts into the state that the rest of the
 * room reads. SetupCampObjectData has to run first, since it stores the master that the lookups
 * dereference, and SetObjectState then lays the server's numbers over its defaults. Level and
 * grade are kept apart: a new level changes roomObjectGrade only once GetObjectGrade is called.
 */
#include "screens/room/common/camp_object_data.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"

namespace tunora {

void CampObjectData::SetupCampObjectData(const Shared<RoomObjectMasterDTO>& master) {
  m_master = master;
  roomObjectUseQuantity = 0;
  roomObjectID = -1;
  roomObjectLevel = 1;
  roomObjectGrade = 1;
  roomObjectQuantity = 0;
  roomObjectPurchaseQuantity = 0;
  roomObjectLastGainAt = -1;
  isRecommend = false;
  isFavorite = false;
  // An end time of 0 or less means no limited effect. This flag must be set before
  // UpdateEffectState below, which returns at once without it.
  isLimitedEffectObject = master->LimitedEndAt() > 0;
  isLimitedEffectActive = false;
  UpdateEffectState();
  contentLinkIndex = -1;
}

void CampObjectData::UpdateEffectState() {
  if (!isLimitedEffectObject) return;
  const int64_t now = UnixTime::Now();
  // Both ends count: for a period from 100 to 200, the effect is on at 100 and at 200 and off at
  // 201.
  isLimitedEffectActive = m_master->LimitedStartAt() <= now && now <= m_master->LimitedEndAt();
}

void CampObjectData::SetObjectState(const CampBaseObjectDataDTO& dto) {
  roomObjectID = dto.RoomObjectID();
  roomObjectLevel = dto.RoomObjectLevel();
  roomObjectQuantity = dto.RoomObjectQuantity();
  roomObjectPurchaseQuantity = dto.RoomObjectPurchaseQuantity();
  roomObjectLastGainAt = dto.RoomObjectLastGain();
}

void CampObjectData::SetObjectState(const CampPossessionObjectDTO& dto, int roomIndex) {
  SetObjectState(static_cast<const CampBaseObjectDataDTO&>(dto));
  if (IsWallOrFloor()) return;
  // Looks only at the end time, so an effect that has not begun yet counts here, unlike in
  // UpdateEffectState.
  const bool isEffective = isLimitedEffectObject && m_master->LimitedEndAt() >= UnixTime::Now();
  roomObjectUseQuantity = dto.RoomObjectUseQuantity(roomIndex, isEffective);
}

bool CampObjectData::IsLevelUpObject() const { return !m_master->RoomObjectGrowthMasters().empty(); }

bool CampObjectData::IsActionObject() const {
  return !m_master->LeftActionCellCode().empty() || !m_master->RightActionCellCode().empty();
}

bool CampObjectData::IsWallOrFloor() const {
  return m_master->object_type() == RoomObjectType::ROOM_WALL || m_master->object_type() == RoomObjectType::ROOM_FLOOR;
}

bool CampObjectData::IsSpecialObject() const {
  const auto term = m_master->CurrentRoomObjectTermMaster();
  return term && !term->Description().empty();
}

// Grades count from 1 and thumbnails from 0, so grade 1 asks for index 0.
std::string CampObjectData::IconTextureName() const { return m_master->GetThumbnailTextureName(roomObjectGrade - 1); }

int CampObjectData::GetObjectGrade() {
  roomObjectGrade = m_master->GetGrade(roomObjectLevel);
  return roomObjectGrade;
}

std::string CampObjectData::GetObjectEffectDesctription(int level) const {
  // Level 1 is entry 0: with five growth masters, level 5 reads entry 4, while 0 and 6 get the
  // placeholder text, as does any level of an object without growth masters.
  if (level < 1 || level > std::ssize(m_master->RoomObjectGrowthMasters()))
    return LocalizationManager::GetText("common/empty_description");
  return m_master->RoomObjectGrowthMasters()[level - 1]->Desctription();
}

std::string CampObjectData::GetObjectEffectShortDesctription(int level) const {
  if (level < 1 || level > std::ssize(m_master->RoomObjectGrowthMasters()))
    return LocalizationManager::GetText("common/empty_description");
  return m_master->RoomObjectGrowthMasters()[level - 1]->ShortDescription();
}

std::string CampObjectData::GetObjectEffectDesctriptionOnControlMenu(int level) const {
  if (level < 1 || level > std::ssize(m_master->RoomObjectGrowthMasters())) return "";
  return m_master->RoomObjectGrowthMasters()[level - 1]->Desctription();
}

Shared<RoomPopItemLevelMasterDTO> CampObjectData::GetRoomPopItemLevelMasterDTO() const {
  if (roomObjectLevel < 1 || roomObjectLevel > std::ssize(m_master->RoomPopItemLevelMasters())) return nullptr;
  return m_master->RoomPopItemLevelMasters()[roomObjectLevel - 1];
}

}  // namespace tunora
