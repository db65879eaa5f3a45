/*
 * Decides which kind of item an event's songs cost and supplies its names and assets. The static
 * functions go from event to item type to localized text and need no instance. An instance adds
 * the player's holding and takes its asset names from the event master found at construction.
 */
#include "records/music/music_event_item_dto.h"

#include "foundation/localization/localization_manager.h"
#include "records/event/event_master_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {

MusicEventItemDTO::MusicEventItemDTO(Shared<MusicEventItemVO> vo, const std::string& eventMasterCode,
                                     IMasterFinder& finder)
    : m_vo(std::move(vo)), m_eventMaster(finder.FindMaster<EventMasterDTO>(eventMasterCode)) {}

MusicEventItemDTO::ItemType MusicEventItemDTO::GetItemType(const Shared<EventMasterDTO>& eventMaster) {
  // A null event is allowed and counts as no encounter, so it yields MEDAL.
  const bool isEncounter = eventMaster && eventMaster->EventType() == EventMasterDTO::Types::ENCOUNTER;
  return isEncounter ? ItemType::CONTACT_PIECE : ItemType::MEDAL;
}

std::string MusicEventItemDTO::GetItemName(ItemType itemType) {
  // Only MEDAL is tested, so a new item type would get the contact piece's name here and in
  // GetItemShortName until both are extended.
  return LocalizationManager::GetText(itemType == ItemType::MEDAL ? "common/event_item_medal_name"
                                                                  : "common/event_item_contact_piece_name");
}

std::string MusicEventItemDTO::GetItemName(const Shared<EventMasterDTO>& eventMaster) {
  return GetItemName(GetItemType(eventMaster));
}

std::string MusicEventItemDTO::GetItemShortName(ItemType itemType) {
  return LocalizationManager::GetText(itemType == ItemType::MEDAL ? "common/event_item_medal_short_name"
                                                                  : "common/event_item_contact_piece_short_name");
}

std::string MusicEventItemDTO::GetItemShortName(const Shared<EventMasterDTO>& eventMaster) {
  return GetItemShortName(GetItemType(eventMaster));
}

// This and BgFileName read through the event master, so the event code given to the constructor
// must have been found.
std::string MusicEventItemDTO::AssetBundleName() const { return m_eventMaster->AssetBundleName(); }

std::string MusicEventItemDTO::BgFileName() const { return m_eventMaster->OtherTextureName(); }

}  // namespace tunora
