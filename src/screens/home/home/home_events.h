#pragma once

/// The view events that the home page raises and the home scene answers.
namespace tunora::HomeEvents {

inline constexpr char CAMP[] = "gotoCamp";
inline constexpr char GAME[] = "gotoGame";
inline constexpr char PARADE[] = "gotoParade";
inline constexpr char STORY[] = "gotoStory";
inline constexpr char CARD[] = "gotoCard";
inline constexpr char CHARACTER[] = "gotoCharacter";
inline constexpr char GACHA[] = "gotoGacha";
inline constexpr char NOTICE[] = "gotoNotice";
inline constexpr char PRESENT_BOX[] = "gotoPresentBox";
inline constexpr char MISSION[] = "gotoMission";
inline constexpr char SETTING[] = "gotoSetting";
inline constexpr char BIRTHDAY_CAMP[] = "gotoBirthdayCamp";

}  // namespace tunora::HomeEvents
