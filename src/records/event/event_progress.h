#pragma once

#include <map>

#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

struct StoryKeyVO;
struct StoryVO;
class EventMasterDTO;
class EventPointRewardMasterDTO;
class EventRepeatMasterDTO;
class ItemMasterDTO;
class StoryChapterDTO;
class StoryMasterDTO;

enum class EventStatus { OPEN = 1, COUNT, RESULT };

/// What the player's states in most kinds of event have in common: the phase, the stories and the missions.
class EventProgress {
 public:
  virtual ~EventProgress() = default;

  tunora::EventStatus EventStatus() const { return m_status; }
  const Shared<EventMasterDTO>& EventMasterData() const { return m_eventMasterData; }
  const Shared<ItemMasterDTO>& MedalItem() const { return m_medalItem; }
  const Shared<StoryMasterDTO>& PlayingStory() const { return m_playingStory; }
  bool IsWithMission() const { return m_isWithMission; }
  int CompleteMissionCount() const { return m_completeMissionCount; }

  /// How many of the event's stories are new.
  int StoryCount() const { return m_storyCount; }
  const Shared<StoryChapterDTO>& EventChapter() const { return m_eventChapter; }
  void SetEventChapter(Shared<StoryChapterDTO> chapter) { m_eventChapter = std::move(chapter); }
  /// How many the player holds of each item that opens stories.
  const std::map<std::string, int>& StoryKeys() const { return m_storyKeys; }
  /// An item that is no key of this event is ignored.
  void UpdateStoryKeys(const std::string& itemMasterCode, int quantity);

 protected:
  template <class State>
  EventProgress(const State& vo, const std::string& eventCode, IMasterFinder& finder)
      : m_status(static_cast<tunora::EventStatus>(vo.event_status)),
        m_isWithMission(vo.with_mission == 1),
        m_completeMissionCount(vo.complete_mission_count) {
    ResolveCodes(eventCode, vo.playing_story, finder);
    CountStories(vo.story, vo.story_keys);
    if constexpr (requires { vo.medal_item_master_code; }) ResolveMedal(vo.medal_item_master_code, finder);
  }

  /// The chapter of the event stories that belongs to this event, if there is one.
  void FindEventChapter(const std::vector<Shared<StoryVO>>& owned, const std::string& eventCode, IMasterFinder& finder,
                        int64_t now);

 private:
  void ResolveCodes(const std::string& eventCode, const std::string& playingStory, IMasterFinder& finder);
  void ResolveMedal(const std::string& itemMasterCode, IMasterFinder& finder);
  void CountStories(const std::vector<Shared<StoryVO>>& owned, const std::vector<Shared<StoryKeyVO>>& keys);

  tunora::EventStatus m_status;
  bool m_isWithMission;
  int m_completeMissionCount;
  int m_storyCount = 0;
  std::map<std::string, int> m_storyKeys;
  Shared<EventMasterDTO> m_eventMasterData;
  Shared<ItemMasterDTO> m_medalItem;
  Shared<StoryMasterDTO> m_playingStory;
  Shared<StoryChapterDTO> m_eventChapter;
};

/// What an event gives next for the player's points: a point reward, or after the last of those its repeat reward.
struct NextEventReward {
  NextEventReward(const std::string& eventCode, int64_t point, IMasterFinder& finder);

  Shared<EventPointRewardMasterDTO> pointReward;
  Shared<EventRepeatMasterDTO> repeatReward;
};

}  // namespace tunora
