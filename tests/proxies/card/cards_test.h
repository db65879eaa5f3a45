#pragma once

#include <gmock/gmock.h>

#include "local_server/rules/rewards.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {

struct RewardVO;

/// A new player, whose cards 1 to 5 are card_1101 (blue), 1102 (red), 1103 (green), 1201 (red) and 1202 (blue).
class CardsTest : public ProxyTest {
 protected:
  void Give(const std::vector<RewardVO>& rewards) {
    Server().WithPlayer([&](local::Player& player) {
      for (const RewardVO& reward : rewards) local::Grant(player, reward);
    });
    LogIn();
  }
};

}  // namespace tunora
