#pragma once

#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

/// One story of an event's list: its episode, and marks for new, locked, a song and full voice. A tap reads it, or
/// asks for the unlock pop-up of a locked one.
class EventStoryChapterListIcon : public UIBasePage {
  COMPONENT(EventStoryChapterListIcon, UIBasePage);

 public:
  /// May fill the same row again. `now` is the server's time in Unix seconds.
  void SetData(const Shared<StoryDTO>& story, int64_t now);
  const Shared<StoryDTO>& Story() const { return m_Story; }

  void onClick();
  void onCharacterClick();

  Ref<Text> m_Topic;
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_LockCover;
  Ref<GameObject> m_Lock;
  Ref<GameObject> m_GameDisp;
  Ref<Text> m_Text;
  Ref<GameObject> m_FullVoice;

 private:
  Shared<StoryDTO> m_Story;
};

/// One chapter of the event chapter list: its icon, title, period and how many of its stories are open. The list
/// reuses the row for other chapters as it scrolls.
class EventStoryListIcon : public UIBasePage {
  COMPONENT(EventStoryListIcon, UIBasePage);

 public:
  void SetData(const Shared<StoryChapterDTO>& chapter);
  const Shared<StoryChapterDTO>& StoryChapter() const { return m_StoryChapter; }

  void onClick();

  Ref<GameObject> m_Icon;
  Ref<Text> m_TitleText;
  Ref<Text> m_PeriodText;
  Ref<Text> m_StoryUnLockCountText;
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_BirthdayObj;
  Ref<GameObject> m_StoryUnLockCountObj;

 private:
  Shared<StoryChapterDTO> m_StoryChapter;
};

}  // namespace tunora
