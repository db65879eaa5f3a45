/*
 * Declares an icon with one picture, which SetData picks from the chapter by the story type it is
 * given.
 */
#pragma once

#include "records/story/story_chapter_master_dto.h"
#include "scenes/icons/ui_icon.h"

namespace tunora {

class StoryChapterIcon : public UIIcon {
  COMPONENT(StoryChapterIcon, UIIcon);

 public:
  void SetData(const Shared<StoryChapterMasterDTO>& chapter, StoryChapterMasterDTO::Types type);

 private:
  Ref<RawImage> m_Icon;
};

}  // namespace tunora
