/*
 * Carries a selection up the object tree and times the repeats of a held press. CheckSelectCore
 * fills in the element and page as it climbs, so each receiver sees what was found up to its own
 * level. Pressing sets a deadline that OnUpdate checks until release or disabling.
 */
#include "foundation/app_fw/elements/select_action.h"

#include "engine/core/time.h"
#include "foundation/app_fw/elements/element_base.h"
#include "foundation/app_fw/layouts/layout_base.h"
#include "foundation/app_fw/pages/page_base.h"

namespace tunora::AppFw {

DESCRIBE(SelectAction) {
  FIELDS(onLongPress, intervalAction, callEventFirstPress);
  ACTIONS(OnSelectAction, CheckSelect);
}

std::string SelectAction::Param::print() const {
  const auto nameOf = [](const auto& component) { return component ? component->Owner().Name() : "null"; };
  std::string text = fmt::format(" >SelectAction::SAP\n > Page ⇒ {}\n > Element ⇒ {}\n > Select ⇒ {}\n", nameOf(Page),
                                 nameOf(Element), Select ? Select->Name() : "null");
  if (!GeneString.empty()) text += fmt::format(" > GeneString ⇒ {}\n", GeneString);
  return text;
}

void SelectAction::CheckSelectCore(const Ref<GameObject>& baseGo, Param sap, bool isHolding) {
  for (Ref<GameObject> object = baseGo; object; object = object->Parent()) {
    // Only the nearest element is recorded and gets the hold flag; those further up are passed
    // over.
    if (const auto element = object->GetComponent<ElementBase>(); element && !sap.Element) {
      element->IsHold = isHolding;
      sap.Element = element;
    }
    // Runs before the page is looked up, so layouts get an empty Page, even one on the page's own
    // object.
    if (const auto layout = object->GetComponent<LayoutBase>()) layout->OnSelectAction(sap);
    if (const auto page = object->GetComponent<PageBase>()) {
      sap.Page = page;
      if (page->State() == PageBase::iState::Active) page->OnSelectAction(sap);
      // The climb ends at the first page, active or not.
      return;
    }
  }
}

void SelectAction::OnPointerDown(const PointerEvent&) {
  m_pressed = true;
  m_nextTime = Time::Real() + intervalAction;
  if (callEventFirstPress) onLongPress.Emit();
}

void SelectAction::OnUpdate() {
  if (!m_pressed || m_nextTime >= Time::Real()) return;
  // Counted from now, not from the missed deadline, so a long frame gives one event rather than
  // several.
  m_nextTime = Time::Real() + intervalAction;
  onLongPress.Emit();
}

}  // namespace tunora::AppFw
