#pragma once

#include <filesystem>
#include <optional>
#include <set>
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

/// Where the claims on the shots in `shots` lie, and the pictures and trees of the journeys' failures.
std::filesystem::path ClaimsOf(const std::filesystem::path& shots);
std::filesystem::path FailuresOf(const std::filesystem::path& shots);

/// For a journey that has run through in `program`, and so has claimed again every shot that it still saves: removes
/// the shots in `shots` that it claimed in another build, with their claims, such as the numbered moments of a step
/// that it no longer plays again, or the shot of a name that it has given up.
void ClearOldShots(const std::filesystem::path& shots, const std::string& journey, const std::string& program);

/// Once for each build of a program, whose `journeys` are all those it has: removes the shots in `shots` whose claim
/// names none of them, and those that have no claim at all, with their claims. The shots of a journey that this build
/// still has stay until that journey runs, whatever build saved them; the failures' pictures are not shots.
void ClearShotsOfNoJourney(const std::filesystem::path& shots, const std::set<std::string>& journeys,
                           const std::string& program);

/// Names the build of a program, by its file as the process started it: another build is another file, even where a
/// run of the old one goes on after the new one has replaced it, and the old file is gone.
std::string ProgramOf(const std::filesystem::path& executable = "/proc/self/exe");

}  // namespace tunora::journey
