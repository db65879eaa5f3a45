#include "screens/room/common/camp_object_data.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/room/camp_object_dto.h"

namespace tunora {

void CampObjectData::SetupCampObjectData(const Shared<RoomObjectMasterDTO>& master) {
  master_code = master->Code();
  sortID = master->order_index();
  name = master->Name();
  fileName = master->file_name();
  description = master->description();
  unlockDescription = master->unlock_description();
  objectType = master->object_type();
  targetType = master->target_type();
  size = master->size();
  leftActionCellCode = master->LeftActionCellCode();
  rightActionCellCode = master->RightActionCellCode();
  objectCategory1 = master->category_1();
  objectCategory2 = master->category_2();
  purchaseGoldValue = master->buy_gold_price();
  purchaseJewelValue = master->buy_pulse_gem_price();
  sellingGoldValue = master->sell_price();
  workCategory = master->work_category();
  isLock = master->is_lock();
  isNewItem = master->is_new_item();
  isLimitedItem = master->is_limited_item();
  salesStartAt = master->SalesStartAt();
  salesEndAt = master->SalesEndAt();
  roomObjectLimitQuantity = master->limit_quantity();
  roomObjectRecommendIndex = master->RecommendedIndex();
  limitedStartAt = master->LimitedStartAt();
  limitedEndAt = master->LimitedEndAt();
  roomObjectGrowthMasters = master->RoomObjectGrowthMasters();
  roomPopItemLevelMasters = master->RoomPopItemLevelMasters();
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
  isLimitedEffectObject = master->LimitedEndAt() > 0;
  isLimitedEffectActive = false;
  UpdateEffectState();
  contentLinkIndex = -1;
}

void CampObjectData::UpdateEffectState() {
  if (!isLimitedEffectObject) return;
  const int64_t now = UnixTime::Now();
  isLimitedEffectActive = limitedStartAt <= now && now <= limitedEndAt;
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
  const bool isEffective = isLimitedEffectObject && limitedEndAt >= UnixTime::Now();
  roomObjectUseQuantity = dto.RoomObjectUseQuantity(roomIndex, isEffective);
}

bool CampObjectData::IsSpecialObject() const {
  const auto term = m_master ? m_master->CurrentRoomObjectTermMaster() : nullptr;
  return term && !term->Description().empty();
}

std::string CampObjectData::IconTextureName() const {
  return m_master ? m_master->GetThumbnailTextureName(roomObjectGrade - 1) : "";
}

int CampObjectData::GetObjectGrade() {
  if (m_master) roomObjectGrade = m_master->GetGrade(roomObjectLevel);
  return roomObjectGrade;
}

std::string CampObjectData::GetObjectEffectDesctription(int level) const {
  if (level < 1 || level > std::ssize(roomObjectGrowthMasters))
    return LocalizationManager::GetText("common/empty_description");
  return roomObjectGrowthMasters[level - 1]->Desctription();
}

std::string CampObjectData::GetObjectEffectShortDesctription(int level) const {
  if (level < 1 || level > std::ssize(roomObjectGrowthMasters))
    return LocalizationManager::GetText("common/empty_description");
  return roomObjectGrowthMasters[level - 1]->ShortDescription();
}

std::string CampObjectData::GetObjectEffectDesctriptionOnControlMenu(int level) const {
  if (level < 1 || level > std::ssize(roomObjectGrowthMasters)) return "";
  return roomObjectGrowthMasters[level - 1]->Desctription();
}

Shared<RoomPopItemLevelMasterDTO> CampObjectData::GetRoomPopItemLevelMasterDTO() const {
  if (roomObjectLevel < 1 || roomObjectLevel > std::ssize(roomPopItemLevelMasters)) return nullptr;
  return roomPopItemLevelMasters[roomObjectLevel - 1];
}

}  // namespace tunora
