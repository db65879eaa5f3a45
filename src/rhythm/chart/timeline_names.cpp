/*
 * Collects the distinct words of one column of a timeline text, by a linear search that keeps the
 * order of first appearance.
 */
#include "rhythm/chart/timeline_names.h"

#include <algorithm>

#include "rhythm/chart/chart_text.h"

namespace tunora::TimelineNames {
namespace {

std::vector<std::string> Column(std::string_view timeline, size_t index) {
  std::vector<std::string> names;
  for (const std::string& line : ChartText::Lines(timeline)) {
    const ChartText::Words words(line);
    // The count is tested first, so both indexes below exist: for index 2, a line of two words is
    // skipped.
    if (words.Count() <= index || words[0] == "BPM" || line.starts_with('#')) continue;
    if (std::ranges::find(names, words[index]) == names.end()) names.push_back(words[index]);
  }
  return names;
}

}  // namespace

std::vector<std::string> Effects(std::string_view timeline) { return Column(timeline, 1); }

std::vector<std::string> Pictures(std::string_view timeline) { return Column(timeline, 2); }

}  // namespace tunora::TimelineNames
