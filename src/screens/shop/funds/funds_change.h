#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text/text.h"

namespace tunora {

/// A purchase check's funds: the row of the holding, an arrow and the balance after
/// (scenes/feature_dialogs/change_row), and the note below it that says what is missing.
struct FundsViews {
  Ref<Text> before;
  Ref<GameObject> arrow;
  Ref<Text> after;
  Ref<Text> shortage;
};

/// Shows the holding and the balance that a purchase at `price` leaves of it. A purchase that the holding does not
/// cover leaves no balance to show: the arrow and the balance are hidden, and the note says how much is missing, by
/// `shortageFormat` with the currency's name as {0} and the amount as {1}. Returns whether the holding falls short.
/// Where a screen lets a currency be chosen only when it suffices, `mayFallShort` false shows it as covered.
bool ShowFunds(const FundsViews& views, int64_t holding, int64_t price, std::string_view shortageFormat,
               std::string_view currency, bool mayFallShort = true);

}  // namespace tunora
