/*
 * Shows a product on a sheet made from a prefab and passes the buyer's choice to the callback
 * given to Ask. Buy and Cancel both lead to Answer, which destroys the sheet unless the callback
 * returns a problem. OnDestroy refuses on the buyer's behalf when no answer was settled before.
 */
#include "engine/store/store_sheet.h"

#include "engine/assets/prefab.h"
#include "engine/store/billing_service.h"
#include "engine/text/text.h"

namespace engine {
namespace {

Ref<StoreSheet> s_open;

}  // namespace

DESCRIBE(StoreSheet) {
  REQUIRED_FIELDS(m_product, m_description, m_price, m_problem, m_buyLabel);
  ACTIONS(Buy, Cancel);
}

void StoreSheet::Ask(const StoreProduct& product, Answering answer) {
  if (s_open) s_open->Cancel();
  s_open = Instantiate<StoreSheet>(Resources::Load<Prefab>("Engine/StoreSheet"));
  s_open->m_answer = std::move(answer);
  s_open->m_product->SetText(product.title);
  s_open->m_description->SetText(product.description);
  s_open->m_price->SetText(product.formattedPrice);
}

void StoreSheet::OnDestroy() {
  if (m_answer) std::exchange(m_answer, {})(false);
}

void StoreSheet::Answer(bool agrees) {
  if (m_answer) {
    if (const auto problem = m_answer(agrees)) {
      // In the description's place.
      m_description->SetText("");
      m_problem->SetText(*problem);
      m_buyLabel->SetText("Try Again");
      return;
    }
    // Emptied before the sheet is destroyed, or OnDestroy would call it a second time, with false.
    m_answer = {};
  }
  Owner().DestroyImmediate();
}

}  // namespace engine
