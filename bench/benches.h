#pragma once

#include <filesystem>

#include "engine/core/json.h"

/// Each measures one thing in a process of its own, in the folder given, and returns its figures.
namespace tunora::bench {

Json MeasurePlay(const std::filesystem::path& folder, int notes);
Json MeasureSceneChange(const std::filesystem::path& folder, int rounds);
/// A room holding every sample object, looked round zoomed out, zoomed in and panned, that many times.
Json MeasureRoom(const std::filesystem::path& folder, int sweeps);
Json MeasureMemory(const std::filesystem::path& folder, int rounds, int firstCounted, int roundsAtEachEnd);
/// From the boot of a new player at the end of the tutorial, rounds from the home screen through every feature.
Json MeasureAllScreens(const std::filesystem::path& folder, int rounds, int firstCounted, int roundsAtEachEnd);
/// On SDL's device, or on a steady one of its own.
Json MeasureSongClock(double seconds, bool isSteady);
Json MeasureMasterImport(const std::filesystem::path& folder, int rows, int repeats);
Json MeasureDownloads(const std::filesystem::path& folder, int count, int bytes, int64_t bytesPerSecond);
/// The best of the repeats at compiling a scene script of that many lines.
Json MeasureScriptCompile(int lines, int repeats);

}  // namespace tunora::bench
