#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tunora::journey {

/// Which journey saves each screenshot. Two journeys that saved the same file would each leave the other's moment in
/// it, whichever of them ran last: the first journey to save a file claims it, and another that saves it fails. A claim
/// lasts as long as the program that made it, since a program built later may have renamed its shots.
///
/// The claims lie in `claims`, one text file for each shot under the shot's own path with the ending of a claim
/// (<scene>/<what>.claim for <scene>/<what>.png), which names the journey and its `program` (ProgramOf). Returns the
/// name of the journey that has already claimed the shot, or nothing once the shot is this journey's. A claim of
/// another program, even one made after this program was built (by a run that started before), is taken over, and so is
/// one left empty by a kill. Safe between the processes of one run.
std::optional<std::string> ClaimShot(const std::filesystem::path& claims, const std::filesystem::path& shot,
                                     const std::string& journey, const std::string& program);

/// Names the build of a program, by its file as the process started it: another build is another file, even where a
/// run of the old one goes on after the new one has replaced it, and the old file is gone.
std::string ProgramOf(const std::filesystem::path& executable = "/proc/self/exe");

}  // namespace tunora::journey
