/*
 * Puts the reason a boost item cannot be used in front of the text already in the dialog's layout.
 */
#include "screens/song_select/boost/change_boost_dialog.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/music/music_boost_dto.h"

namespace tunora {

DESCRIBE(ChangeBoostDialog) { REQUIRED_FIELDS(m_description); }

void ChangeBoostDialog::SetUp(const Shared<MusicBoostItemDTO>& item) {
  // Without an item, or with one that has no limit, the general reason is given; only a limited
  // item with no uses left gets the limit text.
  const bool isUsedUp = item && item->IsLimit() && item->RemainCount() < 1;
  const std::string reason =
      LocalizationManager::GetText(isUsedUp ? "order_page/limit_item_boost" : "order_page/not_item_boost");
  m_description->SetText(reason + m_description->GetText());
}

}  // namespace tunora
