#pragma once

#include <map>

#include "screens/room/common/camp_object_data.h"
#include "screens/room/common/camp_object_room.h"

namespace tunora {

class CampDTO;
class CampShopBuyDTO;
class CampShopContentsDTO;
class RoomObjectMasterDTO;

/// The room's records of objects: the catalogue of the player's objects and the shop's, the numbers that the placed
/// objects take, and the counts that purchases, sets and put-aways change.
class CampObjectRecords {
 public:
  /// The rooms' record, whose possessions follow the counts, and the room shown (from 1), whose use they count.
  void SetRoom(Shared<CampDTO> camp, int roomIndex) {
    m_camp = std::move(camp);
    m_roomIndex = roomIndex;
  }

  /// The shop's and the storage's lists, which follow every change of a count and of a floor or wallpaper laid, and
  /// the number of pieces placed, the one in hand left out, which they show.
  void SetLists(CampObjectLists lists, std::function<int()> placedCount) {
    m_lists = std::move(lists);
    m_placedCount = std::move(placedCount);
  }

  // The catalogues. A code is added once; the first record stays.
  /// A record of each object of the masters, by its code.
  void Catalogue(const std::map<std::string, Shared<RoomObjectMasterDTO>>& masters);
  /// The shop's goods of the objects that the masters hold, with their stock, then its recommendations and
  /// favourites.
  void TakeShopContents(const CampShopContentsDTO& contents,
                        const std::map<std::string, Shared<RoomObjectMasterDTO>>& masters);
  /// What the player has of each kind, into the records of both catalogues, as the rooms' record has it for the room
  /// shown.
  void TakePossessions();
  void AddCampObjectData(const Shared<RoomObjectMasterDTO>& master, Shared<CampObjectData> data);
  Shared<CampObjectData> GetCampObjectData(const std::string& code) const;
  std::vector<Shared<CampObjectData>> GetCampObjectDataList() const;
  void AddCampShopObjectData(const std::string& key, Shared<CampObjectData> data);
  Shared<CampObjectData> GetCampShopObjectData(const std::string& key) const;
  std::vector<Shared<CampObjectData>> GetCampShopObjectDataList() const;
  /// 1 marks a favourite, 0 a recommendation.
  void UpdateCampShopObjectData(const std::string& key, int statusType);

  // The numbers of the placed objects.
  /// The least that no placed object has; nothing is taken yet.
  int IssueObjectID() const;
  void RegistrationObjectID(int id);
  void RemoveObjectID(int id);
  bool HasObjectID(int id) const;

  /// After a purchase: the counts from the answer, then as ObjectQuantityUpdate.
  void UpdateCampObjectData(const Shared<CampObjectData>& data, const Shared<CampShopBuyDTO>& buy);
  /// Adds to the owned and bought counts and, but for floors and wallpapers, to the count in use in the shown room,
  /// both in the record and in the room record's possession, which a first piece makes. The shop's list and the
  /// storage's then take the record's counts and show them, the storage with a card for a kind new to it, and both
  /// lists and the put-away-all popup show the pieces placed.
  void ObjectQuantityUpdate(const Shared<CampObjectData>& data, int getNum, int useNum,
                            const Shared<CampShopBuyDTO>& shop_dto);
  /// The record of a floor or wallpaper, and its card in the storage, are marked in use in the room shown, or no more.
  void UpdateUsedWallContent(const std::string& code, bool isUse);

 private:
  void CountInRoom(const Shared<CampObjectData>& data, int useNum, const Shared<CampShopBuyDTO>& shop_dto);
  void UpdateLists(const Shared<CampObjectData>& data);

  std::map<std::string, Shared<CampObjectData>> m_CampObjectDataList;
  std::map<std::string, Shared<CampObjectData>> m_CampShopObjectDataList;
  std::vector<int> m_ObjectIDList;
  Shared<CampDTO> m_camp;
  int m_roomIndex = 0;
  CampObjectLists m_lists;
  std::function<int()> m_placedCount;
};

}  // namespace tunora
