#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tunora::journey {

/// Which journey saves each screenshot. Two journeys that saved the same file would each leave the other's moment in
/// it, whichever of them ran last: the first journey to save a file claims it, and another that saves it fails. A claim
/// lasts as long as the program that made it, since a program built later may have renamed its shots.
///
/// The claims lie in `claims`, one file for each shot under the shot's own path (<scene>/<what>.png), which names the
/// journey. Returns the name of the journey that has already claimed the shot, or nothing once the shot is this
/// journey's. A claim written before `programBuilt` is that of an older program, and is taken over. Safe between the
/// processes of one run.
std::optional<std::string> ClaimShot(const std::filesystem::path& claims, const std::filesystem::path& shot,
                                     const std::string& journey, std::filesystem::file_time_type programBuilt);

}  // namespace tunora::journey
