#pragma once

#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class RankingsDTO;

/// Fetches the score rankings of songs.
class RankingProxy : public MasterUsableProxy {
 public:
  /// `code` names a song at one difficulty.
  void RequestRanking(const std::string& code, Action<Shared<RankingsDTO>> onFinish);
};

}  // namespace tunora
