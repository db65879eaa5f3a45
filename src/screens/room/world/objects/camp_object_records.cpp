/*
 * Keeps two maps of shared records by object code, one for the player's catalogue and one for the
 * shop's, and the list of numbers that placed objects hold. A code can have a record in both maps,
 * and those are separate objects. Catalogue and TakeShopContents fill the maps; TakePossessions
 * then writes the player's state into the records it finds, so it has to run after them, and after
 * SetRoom has given a room record. Later count changes pass through ObjectQuantityUpdate, which
 * changes the record, then the room's possession, then the lists on screen.
 */
#include "screens/room/world/objects/camp_object_records.h"

#include "engine/core/log.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "records/room/room_object_master_dto.h"

namespace tunora {

void CampObjectRecords::AddCampObjectData(const Shared<RoomObjectMasterDTO>& master, Shared<CampObjectData> data) {
  // For a code already present try_emplace changes nothing, so a record handed out earlier is
  // still the one in the catalogue.
  m_CampObjectDataList.try_emplace(master->Code(), std::move(data));
}

Shared<CampObjectData> CampObjectRecords::GetCampObjectData(const std::string& code) const {
  const auto found = m_CampObjectDataList.find(code);
  return found == m_CampObjectDataList.end() ? nullptr : found->second;
}

std::vector<Shared<CampObjectData>> CampObjectRecords::GetCampObjectDataList() const {
  std::vector<Shared<CampObjectData>> list;
  // The map yields the records in the order of their codes, and the list shares them: a change
  // made through it shows in the catalogue too.
  for (const auto& [code, data] : m_CampObjectDataList) list.push_back(data);
  return list;
}

void CampObjectRecords::AddCampShopObjectData(const std::string& key, Shared<CampObjectData> data) {
  m_CampShopObjectDataList.try_emplace(key, std::move(data));
}

Shared<CampObjectData> CampObjectRecords::GetCampShopObjectData(const std::string& key) const {
  const auto found = m_CampShopObjectDataList.find(key);
  return found == m_CampShopObjectDataList.end() ? nullptr : found->second;
}

std::vector<Shared<CampObjectData>> CampObjectRecords::GetCampShopObjectDataList() const {
  std::vector<Shared<CampObjectData>> list;
  for (const auto& [key, data] : m_CampShopObjectDataList) list.push_back(data);
  return list;
}

void CampObjectRecords::UpdateCampShopObjectData(const std::string& key, int statusType) {
  const Shared<CampObjectData> data = GetCampShopObjectData(key);
  if (!data) return;
  // A mark is set here but not cleared, and the two are independent, so one record can carry both.
  // Another status changes nothing.
  if (statusType == 1) data->isFavorite = true;
  if (statusType == 0) data->isRecommend = true;
}

void CampObjectRecords::UpdateCampObjectData(const Shared<CampObjectData>& data, const Shared<CampShopBuyDTO>& buy) {
  // The answer holds totals, which replace the old counts; the update below then gets zeros so
  // that nothing is added twice. With 3 owned and an answer of 4, the record goes to 4 and stays
  // at 4, while the rest of the update still runs.
  data->roomObjectQuantity = buy->RoomObjectQuantity();
  data->roomObjectPurchaseQuantity = buy->RoomObjectPurchaseQuantity();
  ObjectQuantityUpdate(data, 0, 0, buy);
}

void CampObjectRecords::ObjectQuantityUpdate(const Shared<CampObjectData>& data, int getNum, int useNum,
                                             const Shared<CampShopBuyDTO>& shop_dto) {
  data->roomObjectQuantity += getNum;
  data->roomObjectPurchaseQuantity += getNum;
  if (!data->IsWallOrFloor()) CountInRoom(data, useNum, shop_dto);
  UpdateLists(data);
}

void CampObjectRecords::CountInRoom(const Shared<CampObjectData>& data, int useNum,
                                    const Shared<CampShopBuyDTO>& shop_dto) {
  data->roomObjectUseQuantity += useNum;
  if (!m_camp) return;
  auto& possessions = m_camp->PossessionObjectDictionary;
  auto found = possessions.find(data->Master().Code());
  if (found == possessions.end()) {
    // With neither a possession nor a purchase answer there is nothing to build one from, so the
    // new count stays in the record alone.
    if (!shop_dto) return;
    found = possessions.emplace(data->Master().Code(), MakeShared<CampPossessionObjectDTO>(*shop_dto)).first;
  }
  // The total is stored, not the change: with 2 in use and a useNum of -1, the record drops to 1
  // and 1 is written for this room.
  found->second->SetRoomObjectUseQuantity(m_roomIndex, data->roomObjectUseQuantity);
}

void CampObjectRecords::UpdateLists(const Shared<CampObjectData>& data) {
  const std::string& code = data->Master().Code();
  const CampObjectList& shop = m_lists.shop;
  if (shop) {
    // A kind that the shop does not list gets no card there, unlike in the storage below.
    if (const Shared<CampObjectData> listed = shop.getContentData(code)) {
      shop.updateContentData(data);
      // The shop's card shows the shop's own record, which has just taken the counts: handed the player's record, a
      // card whose place matched would show that record, without the shop's favourite and recommendation marks.
      shop.updateContent(listed);
      shop.refreshContent();
    }
  }
  const CampObjectList& warehouse = m_lists.warehouse;
  if (warehouse) {
    // A new kind goes to the end of the storage's records and the list is set up again, before the
    // two updates that follow.
    if (!warehouse.getContentData(code)) {
      std::vector<Shared<CampObjectData>> records = warehouse.getAllContentData();
      records.push_back(data);
      warehouse.warehouseSetup(records);
    }
    warehouse.updateContentData(data);
    warehouse.updateContent(data);
  }
  // Asked once, so that the shop, the storage and the popup get the same number; without a counter
  // it is 0.
  const int placed = m_placedCount ? m_placedCount() : 0;
  if (shop) shop.updateTotalUseNum(placed, -1);
  if (warehouse) warehouse.updateTotalUseNum(placed, -1);
  if (m_lists.receiptAllTotal) m_lists.receiptAllTotal(placed, -1);
}

bool CampObjectRecords::HasObjectID(int id) const {
  return std::ranges::find(m_ObjectIDList, id) != m_ObjectIDList.end();
}

// Finds the first gap: with 0, 1 and 3 registered it gives 2. The number is not reserved, so a
// second call before RegistrationObjectID gives the same one.
int CampObjectRecords::IssueObjectID() const {
  int id = 0;
  while (std::ranges::find(m_ObjectIDList, id) != m_ObjectIDList.end()) ++id;
  return id;
}

void CampObjectRecords::RegistrationObjectID(int id) {
  // A number already held is logged and not added again, so the list has no duplicates.
  if (std::ranges::find(m_ObjectIDList, id) != m_ObjectIDList.end()) {
    Log::Error("OBJECT ID [{}] is Exist", id);
    return;
  }
  m_ObjectIDList.push_back(id);
}

// A number that is not in the list changes nothing, so a piece that was never registered can pass
// through here too.
void CampObjectRecords::RemoveObjectID(int id) { std::erase(m_ObjectIDList, id); }

void CampObjectRecords::UpdateUsedWallContent(const std::string& code, bool isUse) {
  if (code.empty()) return;
  // The storage lists the player's own record, so that its next fill keeps the mark.
  if (const Shared<CampObjectData> data = GetCampObjectData(code)) data->isUseAlert = isUse;
  if (m_lists.warehouse) m_lists.warehouse.usedFloorAndWall(code, isUse);
}

void CampObjectRecords::Catalogue(const std::map<std::string, Shared<RoomObjectMasterDTO>>& masters) {
  for (const auto& [code, master] : masters) {
    auto data = MakeShared<CampObjectData>();
    data->SetupCampObjectData(master);
    AddCampObjectData(master, data);
  }
}

void CampObjectRecords::TakeShopContents(const CampShopContentsDTO& contents,
                                         const std::map<std::string, Shared<RoomObjectMasterDTO>>& masters) {
  for (const auto& entry : contents.GetListContents()) {
    const auto master = masters.find(entry->code);
    // The record is set up from its master, so goods without one are left out of the shop.
    if (master == masters.end()) continue;
    auto data = MakeShared<CampObjectData>();
    data->SetupCampObjectData(master->second);
    data->roomObjectQuantity = entry->quantity;
    data->roomObjectPurchaseQuantity = entry->purchase_quantity;
    AddCampShopObjectData(entry->code, data);
  }
  // The marks come after the goods because they are set on existing shop records; a recommended or
  // favourite code that is not among the goods is ignored.
  for (const auto& entry : contents.GetRecommendContents()) {
    if (masters.contains(entry->code)) UpdateCampShopObjectData(entry->code, 0);
  }
  for (const auto& entry : contents.GetFavoriteContents()) {
    if (masters.contains(entry->code)) UpdateCampShopObjectData(entry->code, 1);
  }
}

void CampObjectRecords::TakePossessions() {
  for (const auto& [code, possession] : m_camp->PossessionObjectDictionary) {
    if (!possession) continue;
    if (const Shared<CampObjectData> data = GetCampObjectData(code)) data->SetObjectState(*possession, m_roomIndex);
    if (const Shared<CampObjectData> data = GetCampShopObjectData(code)) data->SetObjectState(*possession, m_roomIndex);
  }
}

}  // namespace tunora
