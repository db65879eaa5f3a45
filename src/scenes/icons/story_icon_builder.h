#pragma once

#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"
#include "scenes/icons/story_chapter_icon.h"

namespace tunora {

/// The chapters of the main and the event stories.
class StoryIconBuilder : public IconFamily {
  COMPONENT(StoryIconBuilder, IconFamily);

 public:
  /// 256x144.
  Ref<StoryChapterIcon> CreateStoryChapter(Parent parent, const Shared<StoryChapterMasterDTO>& chapter,
                                           StoryChapterMasterDTO::Types type);

 private:
  Ref<UICommonIcon> m_StoryChapterIcon;
};

}  // namespace tunora
