/*
 * Opens and closes a settings pop-up and places the mark and scroll position of its list; PutMark
 * and ScrollTo both accept an empty item.
 */
#include "screens/home/settings/home_setting_popup.h"

#include "engine/widgets/scroll_view.h"
#include "foundation/utils/utils.h"
#include "scenes/dialog/pop_up.h"

namespace tunora {

DESCRIBE(HomeSettingPopup) { REQUIRED_FIELDS(m_PopUp); }

void HomeSettingPopup::Open() {
  SetActive(true);
  m_PopUp->onOpen();
}

void HomeSettingPopup::CloseThen(Action<> onClosed) {
  m_PopUp->onClose(Bind(this, [this, onClosed] {
    // The object goes inactive before the callback runs, so a callback that opens this pop-up
    // again is not undone.
    SetActive(false);
    Utils::Call(onClosed);
  }));
}

void HomeSettingPopup::PutMark(const Ref<GameObject>& mark, const Ref<GameObject>& item) {
  mark->SetParent(item ? item : GetObject());
  mark->SetActive(static_cast<bool>(item));
}

void HomeSettingPopup::ScrollTo(ScrollView& list, const Ref<GameObject>& item) {
  list.SetVerticalNormalizedPosition(1);
  const float view = list.Viewport().Size().y;
  const Rect& content = list.Content()->GetRect();
  if (!item || view >= content.size.y) return;
  const Transform& placed = item->GetTransform();
  // With content 1000 high from -1000 to 0, a view of 400 and a middle at -300, the position is
  // (-300 + 1000 - 200) / 600, about 0.83.
  const float middle = placed.LocalPosition().y + placed.GetRect().min.y + placed.Size().y / 2;
  list.SetVerticalNormalizedPosition(
      std::clamp((middle - content.min.y - view / 2) / (content.size.y - view), 0.f, 1.f));
}

}  // namespace tunora
