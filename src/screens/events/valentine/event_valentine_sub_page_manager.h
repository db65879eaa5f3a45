#pragma once

#include "screens/events/special/event_special_ranking_manager.h"
#include "screens/events/special/event_special_reward_manager.h"
#include "screens/events/special/event_special_story_manager.h"
#include "screens/events/special/event_special_sub_page_manager.h"

// The valentine event's sub pages: those of the special event, over the valentine event's record.
namespace tunora {

class EventValentineSubPageManager : public EventSpecialSubPageManager {
  COMPONENT(EventValentineSubPageManager, EventSpecialSubPageManager);

 public:
  /// The text of the screen header's title for the sub page; empty for one that the event has not.
  static std::string GetHeaderTitle(EventProxy::EventSubPage selectSubPage);

 protected:
  std::string HeaderPath() const override;
};

/// The story tab, whose keys are those of the valentine event's record.
class EventValentineStoryManager : public EventSpecialStoryManager {
  COMPONENT(EventValentineStoryManager, EventSpecialStoryManager);

 protected:
  std::map<std::string, int> RecordKeys() override;
  void UpdateRecordKeys(const std::string& itemMasterCode, int quantity) override;
};

class EventValentineRankingNode : public EventSpecialRankingNode {
  COMPONENT(EventValentineRankingNode, EventSpecialRankingNode);
};

class EventValentineRankingManager : public EventSpecialRankingManager {
  COMPONENT(EventValentineRankingManager, EventSpecialRankingManager);

 protected:
  Shared<EventDetailMasterDTO> DetailMaster() override;
};

class EventValentineRewardManager : public EventSpecialRewardManager {
  COMPONENT(EventValentineRewardManager, EventSpecialRewardManager);

 protected:
  Shared<EventDetailMasterDTO> DetailMaster() override;
};

}  // namespace tunora
