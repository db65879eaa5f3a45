/*
 * Adds item boosts to the boost dialog and splits the rows over two tabs. Rows of both kinds share
 * one list, and a tab merely shows or hides them by type. The item code of the current choice
 * decides which tab opens and which text and values are used.
 */
#include "screens/song_select/boost/multiple_boost_dialog.h"

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/music/music_select_proxy.h"

namespace tunora {

using BoostType = BoostContentsBase::BoostType;
using LocalizationManager::GetText;

DESCRIBE(MultipleBoostDialog) {
  REQUIRED_FIELDS(m_ApTab, m_ItemTab, m_ItemBoostContent);
  ACTIONS(OnApTab, OnItemTab);
}

void MultipleBoostDialog::Initialize(Ref<MusicSelectProxy> proxy, Shared<UserDTO> user) {
  // The base builds its rows first, so item rows follow them and an index counts through both
  // kinds. It also sets a title, which the next line replaces.
  Super::Initialize(proxy, std::move(user));
  m_TitleText->SetText(GetText("boost_dialog/item_title"));
  for (const Shared<MusicBoostItemDTO>& item : proxy->MusicItemBoosts()) {
    const Ref<ItemBoostContents> row = Clone(m_ItemBoostContent, m_ContentParent);
    row->Setup(*item, Bind(this, &Self::OnMagnification));
    m_BoostContents.push_back(row);
  }
}

void MultipleBoostDialog::SetDefalultContent(int index) {
  // The base settles the choice first, because its item code selects the tab below.
  Super::SetDefalultContent(index);
  const bool isItem = !m_ItemMasterCode.empty();
  // Setting the toggles silently keeps OnTab, and its sound, from running.
  m_ApTab->SetIsOnWithoutNotify(!isItem);
  m_ItemTab->SetIsOnWithoutNotify(isItem);
  UpdateContens(isItem ? BoostType::Item : BoostType::AP);
}

void MultipleBoostDialog::OnTab(bool isOn, BoostType type) {
  // The tab being left reports too, with false, and is ignored.
  if (!isOn) return;
  PlaySe(SE::COM_OK_S);
  UpdateContens(type);
}

void MultipleBoostDialog::UpdateContens(BoostType type) {
  for (const Ref<BoostContentsBase>& row : m_BoostContents) row->ChangeActive(type);
  m_Scroll->SetVerticalNormalizedPosition(1);
}

void MultipleBoostDialog::StoreChoice(MusicSelectProxy& proxy) const {
  // This replaces the base's store entirely: the multiple goes to a setter of its own, together
  // with the item code.
  proxy.SetMultiopleMagnification(m_Magnification);
  proxy.SetBoostItemCode(m_ItemMasterCode);
}

std::string MultipleBoostDialog::BoostText() const {
  if (m_Magnification < 2) return GetText("order_page/ap_boost_rate");
  return GetText(m_ItemMasterCode.empty() ? "order_page/ap_boost_rate_color" : "order_page/item_boost_rate_color",
                 m_Magnification);
}

}  // namespace tunora
