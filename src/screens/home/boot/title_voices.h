#pragma once

#include <string>
#include <vector>

/// The voices that ship with the program. A cue's name ends in its variant, which says what the character calls out.
namespace tunora::TitleVoices {

inline constexpr char SHEET_NAME[] = "voice_title";
inline constexpr char LOGO_CALL[] = "1151";
inline constexpr char TITLE_CALL[] = "1141";

/// A cue of that variant: the first during the tutorial, else `wanted` (in any case) if it is one, else any.
std::string Choose(std::string_view variant, bool isDuringTutorial, std::string_view wanted = {});

}  // namespace tunora::TitleVoices
