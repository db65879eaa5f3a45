/*
 * Feeds arbitrary text to the timeline's name readers and its loader, then checks that each
 * look-up by time gives an index inside the list.
 */
#include "rhythm/chart/timeline_names.h"
#include "rhythm/stage/background_file.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view text(data, size);
  tunora::TimelineNames::Effects(text);
  tunora::TimelineNames::Pictures(text);

  const auto timeline = tunora::BackgroundFile::LoadFromText(text);
  std::optional<int> shown = timeline.FirstShown();
  if (!shown) return 0;
  // Each search starts from the last result, and the final step jumps back from 1000 to 2.
  for (const float playTime : {0.f, 30.f, 1000.f, 2.f}) {
    shown = timeline.Find(playTime, *shown);
    if (*shown < 0 || *shown >= std::ssize(timeline.Datas())) std::abort();
  }
  return 0;
}
