#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class RankingsDTO;

/// Fetches the score rankings of songs.
class RankingProxy : public MasterUsableProxy {
 public:
  /// `code` names a song at one difficulty.
  Answer<Shared<RankingsDTO>> RequestRanking(const std::string& code);
};

}  // namespace tunora
