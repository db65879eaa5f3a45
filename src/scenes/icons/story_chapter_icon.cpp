/*
 * Shows a story chapter's picture in its frame: the event texture for type EVENT, the main texture
 * for any other type.
 */
#include "scenes/icons/story_chapter_icon.h"

namespace tunora {

DESCRIBE(StoryChapterIcon) { REQUIRED_FIELDS(m_Icon); }

void StoryChapterIcon::SetData(const Shared<StoryChapterMasterDTO>& chapter, StoryChapterMasterDTO::Types type) {
  const bool isEvent = type == StoryChapterMasterDTO::Types::EVENT;
  LoadPicture(m_Icon, isEvent ? chapter->EventTextureName() : chapter->MainTextureName(), Fit::Frame);
}

}  // namespace tunora
