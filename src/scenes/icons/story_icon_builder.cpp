/*
 * Makes a chapter icon from the holder's template, then hands it the chapter and type, so its
 * picture is already requested when the caller gets it.
 */
#include "scenes/icons/story_icon_builder.h"

namespace tunora {

DESCRIBE(StoryIconBuilder) { REQUIRED_FIELDS(m_StoryChapterIcon); }

Ref<StoryChapterIcon> StoryIconBuilder::CreateStoryChapter(Parent parent, const Shared<StoryChapterMasterDTO>& chapter,
                                                           StoryChapterMasterDTO::Types type) {
  const auto icon = Create<StoryChapterIcon>(m_StoryChapterIcon->m_Icon, parent);
  icon->SetData(chapter, type);
  return icon;
}

}  // namespace tunora
