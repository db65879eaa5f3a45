/*
 * Writes two event-point numbers into a popup and puts the same picture beside both.
 */
#include "screens/room/work/camp_receive_info_popup.h"

#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(CampReceiveInfoPopup) { REQUIRED_FIELDS(m_TotalLabel, m_FundLabel, m_TotalIcon, m_FundIcon); }

void CampReceiveInfoPopup::Initialize(const Shared<engine::Texture>& texture) {
  // Both icons are required fields, so they are used here without the null check that
  // CampReceiveAllPopup makes for its optional ones.
  for (const Ref<engine::RawImage>& icon : {m_TotalIcon, m_FundIcon}) {
    icon->SetTexture(texture);
    // With no texture both icons are hidden and the labels stand alone.
    icon->Owner().SetActive(texture != nullptr);
  }
}

void CampReceiveInfoPopup::Setup(int64_t total, int64_t fund) {
  m_TotalLabel->SetText(GetText("camp_receive_info_popup/total_label", CampMainMenu::GetValueText(total)));
  m_FundLabel->SetText(GetText("camp_receive_info_popup/fund_label", CampMainMenu::GetValueText(fund)));
}

}  // namespace tunora
