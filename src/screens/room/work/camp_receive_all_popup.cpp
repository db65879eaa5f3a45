/*
 * Fills a popup with the totals of a collect from all objects, one cloned row for each item, and
 * runs a follow-up step once it closes. SetIsPresentBox has to come before Setup, which reads that
 * flag when it shows the lines. Setup may be called again, since it destroys the rows of the last
 * call first. Close only runs the callback given to Initialize; the follow-up waits for OnClose.
 */
#include "screens/room/work/camp_receive_all_popup.h"

#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(CampReceiveAllRow) { REQUIRED_FIELDS(m_IconNode, m_Text); }

void CampReceiveAllRow::Show(const Ref<UIIconBuilder>& builder, const Shared<ItemMasterDTO>& item, int quantity) {
  if (builder) builder->CreateItem(m_IconNode, item, UIIconBuilder::NO_COUNT, SizeType::SIZE_M);
  m_Text->SetText(GetText("camp_receive_all_item_popup/row", item->Name(), CampMainMenu::GetValueText(quantity)));
}

DESCRIBE(CampReceiveAllPopup) {
  REQUIRED_FIELDS(m_EventPointLine, m_PresentBoxLine, m_ScrollRect, m_ContentParent, m_BaseContent);
  FIELDS(m_Icons, m_Values);
  ACTIONS(Close);
}

void CampReceiveAllPopup::Initialize(Action<> close, const Shared<Texture>& texture) {
  m_close = std::move(close);
  for (const Ref<RawImage>& icon : m_Icons) {
    if (!icon) continue;
    icon->SetTexture(texture);
    // Without a texture the icon is hidden.
    icon->Owner().SetActive(texture != nullptr);
  }
}

std::string CampReceiveAllPopup::PointText(int value) { return value == 0 ? "" : CampMainMenu::GetValueText(value); }

void CampReceiveAllPopup::Setup(const Ref<UIIconBuilder>& builder,
                                const std::vector<std::pair<Shared<ItemMasterDTO>, int>>& totals,
                                std::array<int, 2> points, Action<> eventCallback) {
  m_EventPointLine->SetActive(points[0] > 0);
  // The texts are optional, so the loop stops at the shorter list: with one text bound, only the
  // total is written.
  for (size_t i = 0; i < m_Values.size() && i < points.size(); ++i)
    if (m_Values[i]) m_Values[i]->SetText(PointText(points[i]));
  for (const Ref<GameObject>& row : m_Rows)
    if (row) row->Destroy();
  m_Rows.clear();
  m_PresentBoxLine->SetActive(m_isPresentBox);
  for (const auto& [item, quantity] : totals) {
    if (!item) continue;
    const Ref<CampReceiveAllRow> row = Clone(m_BaseContent, m_ContentParent);
    row->Owner().SetActive(true);
    row->Show(builder, item, quantity);
    m_Rows.push_back(&row->Owner());
  }
  m_EventCallback = std::move(eventCallback);
}

void CampReceiveAllPopup::Close() {
  if (m_close) m_close();
}

void CampReceiveAllPopup::OnOpen() { m_ScrollRect->SetEnabled(true); }

void CampReceiveAllPopup::OnClose() {
  // The member is emptied before the call, so the step runs once for each Setup, and a callback
  // set during the call is kept.
  if (const Action<> callback = std::exchange(m_EventCallback, nullptr)) callback();
  m_ScrollRect->SetEnabled(false);
}

}  // namespace tunora
