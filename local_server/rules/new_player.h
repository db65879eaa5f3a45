#pragma once

#include "local_server/core/world.h"

namespace tunora::local {

/// A row of "starter_masters", a table that only the server reads: something that every new player is granted.
struct StarterMasterVO {
  std::string code;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, gain_category, gain_master_code, gain_quantity)
};

/// Gives the starting purse, the starter table's rewards, cards enough for a deck, and the decks.
void SetUpNewPlayer(Player& player);

}  // namespace tunora::local
