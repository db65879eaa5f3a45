#pragma once

#include "server/master/master_finder.h"
#include "server/vo/room_vo.h"

namespace tunora {

class RoomObjectMasterDTO;

/// A room object as the player owns it.
class CampBaseObjectDataDTO {
 public:
  CampBaseObjectDataDTO(Shared<CampPossessionObjectVO> vo, IMasterFinder& finder);

  const Shared<RoomObjectMasterDTO>& RoomObjectMaster() const { return m_roomObjectMaster; }
  const std::string& RoomObjectMasterCode() const { return m_vo->room_object_master_code; }
  int RoomObjectLevel() const { return m_vo->level; }
  int RoomObjectQuantity() const { return m_vo->quantity; }
  int RoomObjectPurchaseQuantity() const { return m_vo->purchase_quantity; }
  int RoomObjectRewardQuantity() const { return m_vo->reward_quantity; }
  int RoomObjectID() const { return m_vo->id; }
  int RoomObjectLastGain() const { return m_vo->last_gain_at; }

 protected:
  Shared<CampPossessionObjectVO> m_vo;
  Shared<RoomObjectMasterDTO> m_roomObjectMaster;
};

/// The same after a purchase or a sale.
class CampShopBuyDTO : public CampBaseObjectDataDTO {
 public:
  CampShopBuyDTO(const Shared<CampShopBuyVO>& vo, IMasterFinder& finder);
};

/// An owned object, and how many of it stand in each room.
class CampPossessionObjectDTO : public CampBaseObjectDataDTO {
 public:
  CampPossessionObjectDTO(const Shared<CampPossessionObjectVO>& vo, IMasterFinder& finder);
  /// Placed nowhere.
  explicit CampPossessionObjectDTO(const CampShopBuyDTO& bought);

  void UpdateLevel(int level) { m_vo->level = level; }

  int GetRoomObjectUseQuantityInRoom(int roomIndex) const;
  void SetRoomObjectUseQuantity(int roomIndex, int quantity);
  /// An object whose limited effect still works counts wherever it stands.
  int RoomObjectUseQuantity(int roomIndex, bool isEffective) const;
  /// The first room in which it stands, or 0.
  int RoomObjectUseStatus() const;

 private:
  struct Use {
    int roomIndex;
    int quantity;
  };

  std::vector<Use> m_uses;
};

/// A placed object that produces items or is being levelled up. The room world keeps its timers.
class CampSetupObjectDTO {
 public:
  CampSetupObjectDTO(const CampSetupObjectVO& vo, IMasterFinder& finder);

  std::string CountDownOjbectTextureName(int remainDayCount) const;

  std::string RoomObjectMasterCode;
  Shared<RoomObjectMasterDTO> RoomObjectMaster;
  int RoomObjectID;
  int RoomIndex;
  /// Above 0 while a level-up runs.
  int LevelupStatus;
  int RemainLevelupSec;
  int ReceivePopItemQuantity;
  int RemainPopItemReceiveSec;
  int64_t NextPopItemReceiveTime;
};

}  // namespace tunora
