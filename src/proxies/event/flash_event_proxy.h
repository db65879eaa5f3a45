#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class GameSettingDTO;
class TitleDTO;

/// Short features that the server times: a replacement title, and the one day on which the tap icon plays a joke.
class FlashEventProxy : public MasterUsableProxy {
 public:
  // Unix seconds; both belong to the day.
  static constexpr int64_t AprilFoolsStartTime = 1'522'522'800;
  static constexpr int64_t AprilFoolsEndTime = 1'522'609'199;

  bool IsAprilFools() const { return ServerTime() >= AprilFoolsStartTime && ServerTime() <= AprilFoolsEndTime; }
  /// Gives the tap icon the joke's colour on the first call of that day, and takes it away on any other day.
  void AccessFirstAprilFools(GameSettingDTO& setting) const;
  /// Needs no login. Delivers none when the usual title is to be shown.
  Answer<Shared<TitleDTO>> CheckTitle();
};

}  // namespace tunora
