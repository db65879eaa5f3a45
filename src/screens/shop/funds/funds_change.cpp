/*
 * Fills a purchase check's row of funds, showing either the balance after or the shortage note.
 */
#include "screens/shop/funds/funds_change.h"

#include <algorithm>

#include "engine/format/format.h"

namespace tunora {

bool ShowFunds(const FundsViews& views, int64_t holding, int64_t price, std::string_view shortageFormat,
               std::string_view currency, bool mayFallShort) {
  const bool isShort = mayFallShort && holding < price;
  views.before->SetText(Format("{0:#,0}", holding));
  views.arrow->SetActive(!isShort);
  views.after->SetActive(!isShort);
  // Holding 300 against a price of 500 gives 0 here, not -200, and a note of 200 if a shortage may
  // show.
  views.after->SetText(Format("{0:#,0}", std::max<int64_t>(holding - price, 0)));
  views.shortage->SetActive(isShort);
  views.shortage->SetText(isShort ? Format(shortageFormat, currency, price - holding) : "");
  return isShort;
}

}  // namespace tunora
