/*
 * Gives menu entries a record, a mark and a way to announce themselves. Select stores the mark and
 * leaves its look to OnSelect, which MenuItemEle overrides to show a highlight. Announcements
 * travel upwards through SelectAction.
 */
#include "foundation/app_fw/elements/element_base.h"

#include "engine/format/parse.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "foundation/app_fw/elements/select_action.h"
#include "foundation/app_fw/go_util.h"

namespace tunora::AppFw {

DESCRIBE(ElementBase) {}

void ElementBase::Setup(int64_t recordId, const std::string& createParam) {
  RecordId = recordId;
  CreateParam = createParam;
}

void ElementBase::Select(bool isSelect, bool force) {
  // The new state is stored before OnSelect runs; repeating the same state does nothing unless
  // forced.
  if (std::exchange(IsSelect, isSelect) != isSelect || force) OnSelect(isSelect);
}

void ElementBase::CallElementSetupCallback() {
  SelectAction::CheckSelectCore(GetObject(), {.Select = GetObject(), .GeneString = ElementSetupKey}, false);
}

DESCRIBE(MenuItemEle) {}

// An object named "12" has id 12; a name that is no number falls back to the instance id.
int MenuItemEle::GetElementId() const { return ParseInt(Owner().Name()).value_or(Super::GetElementId()); }

void MenuItemEle::SetEnableButton(bool isEnable) {
  // Either button may be absent: the one on the child or the one on the row itself.
  for (const Ref<Button>& button : {GoUtil::GetChildComponent<Button>(GetObject(), "Select"), GetComponent<Button>()}) {
    if (button) button->SetInteractable(isEnable);
  }
}

void MenuItemEle::SetText(std::string str) { GoUtil::SetChildText(GetObject(), "Select/Text", std::move(str)); }

void MenuItemEle::OnSelect(bool isSelect) {
  const Ref<Image> highlight = GetComponent<Image>();
  if (!highlight) return;
  highlight->SetEnabled(isSelect);
  highlight->SetColor(Color::BLACK);
}

}  // namespace tunora::AppFw
