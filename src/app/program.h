#pragma once

#include <functional>
#include <string>

namespace tunora::Program {

/// What sets one program of the game apart from another.
struct Kind {
  /// Its name in messages, and that of the user's folders for it.
  std::string name;
  /// The first line of its help.
  std::string description;
  /// Once the device, its window and its sound are in place, before the game starts.
  std::function<void()> beforeStart = {};
  /// Once the game has started, before the frames run.
  std::function<void()> afterStart = {};
};

/// Reads the command line, puts the settings, the device, its window and its sound in place, and plays until the
/// window closes. Gives the program's exit code; an error is told on the standard error.
int Run(int argc, char** argv, const Kind& kind);

}  // namespace tunora::Program
