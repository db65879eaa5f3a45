#include "rhythm/chart/midi_file.h"

// Both forms of a chart: a text that starts with "MFile" is read as it is, and any other is converted first.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  try {
    tunora::MidiFile::LoadFromText({data, size}).CheckPlayable();
  } catch (const tunora::ChartError&) {
    // The one way in which a chart may fail.
  }
  return 0;
}
