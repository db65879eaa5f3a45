#pragma once

#include <string>
#include <vector>

/// What a song's background timeline names, for loading it beforehand. Each name comes once, in order of appearance.
namespace tunora::TimelineNames {

std::vector<std::string> Effects(std::string_view timeline);
/// Those of a stage musical.
std::vector<std::string> Pictures(std::string_view timeline);

}  // namespace tunora::TimelineNames
