#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "screens/story/scene/story_unlock.h"

namespace engine {
class ScrollView;
}

namespace tunora {

class EventStoryChapterListIcon;
class ScrollSetPostion;
class StoryCharacterPopUp;
class StoryDTO;
class StoryProxy;
class StoryUnLockPopUp;

/// The story list of an event's sub screen: a row for each story, scrolled to the one read last, and the unlock of
/// locked stories with the event's keys.
class EventStoryManager : public UIBasePage {
  COMPONENT(EventStoryManager, UIBasePage);

 public:
  /// Builds the rows in the order given; `callback` once the list is shown and scrolled.
  Task Init(std::vector<Shared<StoryDTO>> stories, std::map<std::string, int> haveStoryKeys, Action<> callback);

  /// Also when the key page is cancelled, which comes back to it.
  virtual void ShowUnlockPopup(const Shared<StoryDTO>& story);
  void ShowReleaseStoryPopup(const Shared<StoryDTO>& story, int haveStoryKeys);
  /// Only for a key that the list knows.
  virtual void UpdateStoryKeys(const std::string& itemMasterCode, int quantity);
  /// Refills the released story's row.
  void UpdateEventStories(const Shared<StoryDTO>& released);

  const std::map<std::string, int>& HaveStoryKeys() const { return m_HaveStoryKeys; }

 protected:
  void OnStart() override;
  /// The rows of the list shown.
  virtual std::vector<Ref<EventStoryChapterListIcon>> Rows();

  std::map<std::string, int> m_HaveStoryKeys;
  StoryKeyPacks m_ReleaseItemAssets;

 private:
  Task ShowUnlockPopupTask(Shared<StoryDTO> story);

  Ref<EventStoryChapterListIcon> m_StoryNode;
  Ref<ScrollView> m_StoryScrollView;
  Ref<StoryCharacterPopUp> m_StoryCharPopUp;
  Ref<StoryUnLockPopUp> m_StoryUnLockPopUp;
  Ref<ScrollSetPostion> m_ScrollSetPosition;

  StoryProxy* m_Proxy = nullptr;
};

}  // namespace tunora
