/*
 * Plugs the valentine event's record into the special event's sub pages, whose base classes ask
 * these overrides for the header, the story keys and the event detail. The two helpers ask
 * EventValentineProxy for the record at each call, so the managers here keep no copy of their own.
 * The record may be none, and each override that reads it has an answer for that case.
 */
#include "screens/events/valentine/event_valentine_sub_page_manager.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/event/event_special_dto.h"
#include "screens/events/special/event_special_header.h"

namespace tunora {
namespace {

const Shared<EventValentineDTO>& Record(BasePage& page) {
  return page.GetProxy<EventValentineProxy>().EventValentineData();
}

// None stands for a missing record as well, so a caller tests the result before using it.
Shared<EventDetailMasterDTO> DetailOf(BasePage& page) {
  return Record(page) ? Record(page)->EventDetailMaster() : nullptr;
}

}  // namespace

DESCRIBE(EventValentineSubPageManager) {}
DESCRIBE(EventValentineStoryManager) {}
DESCRIBE(EventValentineRankingNode) {}
DESCRIBE(EventValentineRankingManager) {}
DESCRIBE(EventValentineRewardManager) {}

std::string EventValentineSubPageManager::GetHeaderTitle(EventProxy::EventSubPage selectSubPage) {
  using Page = EventProxy::EventSubPage;
  switch (selectSubPage) {
    case Page::PointStory: return LocalizationManager::GetText("common/event_story");
    case Page::PointRanking: return LocalizationManager::GetText("common/event_ranking");
    case Page::PointReward: return LocalizationManager::GetText("common/event_reward");
    case Page::ValentineReward: return LocalizationManager::GetText("common/event_character_reward");
    case Page::ValentineStory: return LocalizationManager::GetText("common/another_character_story");
    case Page::FriendCharacterRanking: return LocalizationManager::GetText("event_sub_page/friend_ranking");
    default: return "";
  }
}

std::string EventValentineSubPageManager::HeaderPath() const { return EventValentineHeader::AssetPath; }

// Without a record the story tab gets an empty map, the same as having no keys.
std::map<std::string, int> EventValentineStoryManager::RecordKeys() {
  return Record(*this) ? Record(*this)->StoryKeys() : std::map<std::string, int>{};
}

// The change goes into the shared record, where the next RecordKeys call reads from; without a
// record it is dropped.
void EventValentineStoryManager::UpdateRecordKeys(const std::string& itemMasterCode, int quantity) {
  if (Record(*this)) Record(*this)->UpdateStoryKeys(itemMasterCode, quantity);
}

Shared<EventDetailMasterDTO> EventValentineRankingManager::DetailMaster() { return DetailOf(*this); }

Shared<EventDetailMasterDTO> EventValentineRewardManager::DetailMaster() { return DetailOf(*this); }

}  // namespace tunora
