#pragma once

#include "records/story/story_chapter_dto.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

/// One chapter of the main story; a tap shows its episodes.
class MainStoryListIcon : public UIBasePage {
  COMPONENT(MainStoryListIcon, UIBasePage);

 public:
  static constexpr ViewEvent<Shared<StoryChapterDTO>> EVENT_STORY_MAIN_CHAPTER{"StoryMainChapter"};

  void SetData(const Shared<StoryChapterDTO>& chapter);
  const Shared<StoryChapterDTO>& StoryChapter() const { return m_StoryChapter; }
  void onClick();

 private:
  Ref<GameObject> m_Icon;
  Ref<Text> m_Title;
  Ref<Text> m_Chapter;
  Ref<GameObject> m_NewObj;
  Shared<StoryChapterDTO> m_StoryChapter;
};

/// One episode of a main chapter: a tap reads it, or tells why it is locked; a second button shows who is in it.
class MainStoryChapterListIcon : public UIBasePage {
  COMPONENT(MainStoryChapterListIcon, UIBasePage);

 public:
  void SetData(const Shared<StoryDTO>& story);
  const Shared<StoryDTO>& Story() const { return m_Story; }
  /// The card that reads the story.
  const Ref<GameObject>& ReadButton() const { return m_ReadButton; }
  void onClick();
  void onCharacterClick();

 private:
  std::string m_DescriptionFormat;
  Ref<GameObject> m_ReadButton;
  Ref<Text> m_Title;
  Ref<Text> m_Topic;
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_LockObj;
  Ref<GameObject> m_LockIcon;
  Ref<Text> m_Description;
  Ref<GameObject> m_GameDisp;
  Ref<GameObject> m_FullVoice;
  Shared<StoryDTO> m_Story;
};

}  // namespace tunora
