#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/time.h"

namespace tunora::local {

struct ServerOptions {
  /// The settings, content and web pages of the tree that the running program was built in; any free port.
  static ServerOptions ForThisBuild(std::filesystem::path dataFolder);

  std::filesystem::path settingsFile;
  std::filesystem::path dataFolder;
  /// Holds masters/ and packs/.
  std::filesystem::path contentFolder;
  std::filesystem::path webFolder;
  int port = 0;
  /// Unix seconds. Called on the server's threads.
  std::function<int64_t()> clock = Time::UnixSeconds;
  uint32_t seed = 1;
  /// When set, one answer in ten, picked at random from this seed, is spoiled: refused with a 500, held back for
  /// `stallSeconds` of the clock before it is run, or cut off halfway. For trying the client under a bad network.
  std::optional<uint32_t> faultSeed;
  /// Longer than the client waits for any answer: a minute for a call, four minutes for a pack.
  double stallSeconds = 250;
  /// Whether Calls() is kept. It grows without limit and holds whatever was sent, so it is for tests only.
  bool keepsCalls = true;
  /// What all the answers together may send in a second; 0 for no limit. Loopback is far faster than a player's line.
  int64_t bytesPerSecond = 0;
  /// Answers the developer's calls (/api/debug/, /api/viewer/), which let a player choose the cards of a draw. Off
  /// for play; the tests and the development build turn it on.
  bool isDeveloperServer = false;
};

}  // namespace tunora::local
