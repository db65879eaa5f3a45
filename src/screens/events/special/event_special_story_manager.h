#pragma once

#include "screens/events/stories/event_story_manager.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class CharacterMasterDTO;
class EventSpecialStoryUnlockPopUp;
class StoryChangePopUp;
class StoryChapterDTO;

/// The gift events' story tab: the stories of the event's own chapter under its title, icon and period, or those of
/// one of its characters under the character. A locked story of the event opens the pop-up that tells how it opens,
/// with the keys held when keys open it.
class EventSpecialStoryManager : public EventStoryManager {
  COMPONENT(EventSpecialStoryManager, EventStoryManager);

 public:
  /// The chapter holds a story at least: the period is its first one's event's.
  Task MainInit(Shared<StoryChapterDTO> chapter, Action<> callback);
  Task AnotherInit(Shared<StoryChapterDTO> chapter, Shared<CharacterMasterDTO> character, Action<> callback);
  void ShowUnlockPopup(const Shared<StoryDTO>& story) override;
  /// The event's record holds the keys too, so that the top page counts them as they are.
  void UpdateStoryKeys(const std::string& itemMasterCode, int quantity) override;
  /// Offers the schools whose stories the tab names.
  void ShowChangeStoryPopUp();
  /// Writes the school chosen in the pop-up on the tab.
  void ChangeStory(const std::string& schoolName);
  /// "{0}/{1:D2}/{2:D2} 〜 {3}/{4:D2}/{5:D2}" of the chapter's event, in the device's time.
  static std::string PeriodText(const StoryChapterDTO& chapter);

 protected:
  void OnStart() override;
  std::vector<Ref<EventStoryChapterListIcon>> Rows() override;
  /// The keys of the event's record.
  virtual std::map<std::string, int> RecordKeys();
  virtual void UpdateRecordKeys(const std::string& itemMasterCode, int quantity);

 private:
  Task FillList(Shared<StoryChapterDTO> chapter, Ref<GameObject> node, Ref<ScrollView> list,
                Ref<ScrollSetPostion> position, Action<> callback);
  Task CoShowUnlockPopup(Shared<StoryDTO> story);

  Ref<GameObject> m_MainView;
  Ref<GameObject> m_BaseThumnail;
  Ref<Text> m_ChapterTitle;
  Ref<Text> m_Period;
  Ref<GameObject> m_MainNode;
  Ref<ScrollView> m_MainList;
  Ref<ScrollSetPostion> m_MainScrollPosition;
  /// Shows the chosen school's name in the first text below it.
  Ref<GameObject> m_ChangeStory;
  Ref<GameObject> m_AnotherView;
  Ref<GameObject> m_BaseCharaThumnail;
  Ref<Text> m_CharacterTitle;
  Ref<Text> m_CharacterPeriod;
  Ref<GameObject> m_AnotherNode;
  Ref<ScrollView> m_AnotherList;
  Ref<ScrollSetPostion> m_AnotherScrollPosition;
  Ref<EventSpecialStoryUnlockPopUp> m_StoryUnlockPopUp;
  Ref<StoryChangePopUp> m_ChangeStoryPopUp;
  int64_t m_ServerTime = 0;
};

}  // namespace tunora
