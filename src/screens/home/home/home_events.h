#pragma once

#include "scenes/view/view_event.h"

/// The view events that the home page raises and the home scene answers.
namespace tunora::HomeEvents {

inline constexpr ViewEvent<> CAMP{"gotoCamp"};
inline constexpr ViewEvent<> GAME{"gotoGame"};
inline constexpr ViewEvent<> PARADE{"gotoParade"};
inline constexpr ViewEvent<> STORY{"gotoStory"};
inline constexpr ViewEvent<> CARD{"gotoCard"};
inline constexpr ViewEvent<> CHARACTER{"gotoCharacter"};
inline constexpr ViewEvent<> GACHA{"gotoGacha"};
inline constexpr ViewEvent<> NOTICE{"gotoNotice"};
inline constexpr ViewEvent<> PRESENT_BOX{"gotoPresentBox"};
inline constexpr ViewEvent<> MISSION{"gotoMission"};
inline constexpr ViewEvent<> SETTING{"gotoSetting"};
inline constexpr ViewEvent<> BIRTHDAY_CAMP{"gotoBirthdayCamp"};

}  // namespace tunora::HomeEvents
