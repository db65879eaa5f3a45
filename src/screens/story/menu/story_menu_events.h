#pragma once

#include "scenes/view/view_event.h"

/// The view events that the story menu's pages raise and its manager and scene answer.
namespace tunora::StoryMenuEvents {

/// A page's slide has come to rest, so the scene takes taps again.
inline constexpr ViewEvent<> ANIMATION_DONE{"IsStoryMenuAnimation"};
inline constexpr ViewEvent<> BACK_HOME{"OnBackHome"};
inline constexpr ViewEvent<> SHOW_EVENT_CHAPTERS{"ShowEventChapters"};
inline constexpr ViewEvent<> SHOW_STORY_TOP{"ShowStoryTop"};

}  // namespace tunora::StoryMenuEvents
