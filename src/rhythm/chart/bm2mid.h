#pragma once

#include <string>
#include <vector>

/// Rewrites a chart source as the MIDI-like text that MidiFile reads. A source has header lines and, under each
/// "TRACK", note lines of start, length, spawn point and type, timed in twelfths of a beat:
///   BPM 120
///   TRACK L1
///   24 6 2 RightSlide
namespace tunora::BM2MID {

/// Ticks in a beat.
inline constexpr int DIVISION = 480;
/// Stands in for a note line that lacks words.
inline constexpr char ERROR_SHORTAGE[] = "error_shortage";

/// Throws ChartError for a header line without its value.
std::string ConvertTextBM2MID(const std::vector<std::string>& lines);

}  // namespace tunora::BM2MID
