#pragma once

#include "server/master/master_finder.h"
#include "server/vo/music_vo.h"

namespace tunora {

class EventMasterDTO;

/// The item that the songs of an event cost, and how many of it the player holds.
class MusicEventItemDTO {
 public:
  enum class ItemType { MEDAL, CONTACT_PIECE };

  MusicEventItemDTO(Shared<MusicEventItemVO> vo, const std::string& eventMasterCode, IMasterFinder& finder);

  static ItemType GetItemType(const Shared<EventMasterDTO>& eventMaster);
  static std::string GetItemName(ItemType itemType);
  static std::string GetItemName(const Shared<EventMasterDTO>& eventMaster);
  static std::string GetItemShortName(ItemType itemType);
  static std::string GetItemShortName(const Shared<EventMasterDTO>& eventMaster);

  const std::string& ItemMasterCode() const { return m_vo->item_master_code; }
  int Quantity() const { return m_vo->quantity; }
  std::string AssetBundleName() const;
  std::string BgFileName() const;

 private:
  Shared<MusicEventItemVO> m_vo;
  Shared<EventMasterDTO> m_eventMaster;
};

}  // namespace tunora
