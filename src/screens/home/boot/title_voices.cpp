/*
 * Picks a cue from the title voices by the ending of its name.
 */
#include "screens/home/boot/title_voices.h"

#include "engine/core/random.h"
#include "engine/format/strings.h"
#include "presentation/audio/voice_cues.h"

namespace tunora::TitleVoices {

std::string Choose(std::string_view variant, bool isDuringTutorial, std::string_view wanted) {
  std::vector<std::string> cues;
  for (const auto cue : EnumValues<tunora_sound::voice_title::voice_title>()) {
    if (std::string name = EnumName(cue); name.ends_with(variant)) cues.push_back(std::move(name));
  }
  // With no cue of that variant, at() throws std::out_of_range.
  if (isDuringTutorial) return cues.at(0);
  // Only the wanted name is put in capitals, so it can match only cues written in capitals.
  if (const auto found = std::ranges::find(cues, ToUpper(wanted)); found != cues.end()) return *found;
  return cues.at(Random::Range(0, static_cast<int>(cues.size())));
}

}  // namespace tunora::TitleVoices
