/*
 * Keeps the order page's boost choice, a magnification and an item code, in step with the dialog
 * that offers it. BoostInit clones that dialog and restores the proxy's last choice. Each later
 * choice comes back through BoostSettingDecide, which refreshes the song's data and the button's
 * text. The dialog must exist before ResetBoost or BoostSettingDecide runs, as both call into it.
 */
#include "engine/text/text.h"
#include "proxies/music/music_select_proxy.h"
#include "records/user/user_dto.h"
#include "scenes/tips/guide.h"
#include "screens/shop/auto_ticket/auto_setting_manager.h"
#include "screens/song_select/boost/change_boost_dialog.h"
#include "screens/song_select/boost/multiple_boost_dialog.h"
#include "screens/song_select/order/order_page.h"

namespace tunora {

bool OrderPage::IsBoostEnabled() { return !m_UserDto->IsDuringTutorial() && MusicSelectProxy().IsBoostEnabled(); }

void OrderPage::BoostInit() {
  tunora::MusicSelectProxy& proxy = MusicSelectProxy();
  const Shared<MusicDTO> music = GetSelectedMusic();
  // Item boosts are offered when a song is selected, it is not an event song and the proxy has
  // them on. The same flag picks the dialog and the saved magnification, so the two fit each
  // other.
  const bool offersItems = music && music->TermType() != MusicTermTypes::Event && proxy.IsItemBoost();
  m_BoostDialog = Clone(offersItems ? m_BaseMultipleBoostDialog : m_BaseBoostDialog, GetObject());
  m_CurrentMagnification = offersItems ? proxy.MultiopleMagnification() : proxy.Magnification();
  if (offersItems) m_ItemMasterCode = proxy.BoostItemCode();

  m_BoostDialog->Initialize(&proxy, m_UserDto);
  // A negative index means the dialog has no entry for the saved choice, so it falls back to
  // magnification 1 without an item before anything is shown.
  if (m_BoostDialog->GetCurrentContentIndex(m_CurrentMagnification, m_ItemMasterCode) < 0) ResetBoost();
  BoostSettingDecide(m_CurrentMagnification, m_ItemMasterCode);
  m_BoostDialog->SetHelpDialog(Bind(this, [this] {
    CallBoostGuide();
    PlaySe(SE::COM_OK_S);
  }));
}

void OrderPage::ResetBoost() {
  m_CurrentBoostContentIndex = 0;
  m_CurrentMagnification = 1;
  m_ItemMasterCode.clear();
  m_BoostDialog->ResetMagnification();
}

void OrderPage::BoostSettingDecide(int magnification, std::string itemCode) {
  PullMusicData(magnification, itemCode);
  // Zero or less keeps the current magnification, while the item code is replaced either way: at
  // 3, a call with 0 and an empty code leaves 3 without an item.
  if (magnification > 0) m_CurrentMagnification = magnification;
  m_ItemMasterCode = std::move(itemCode);

  const int index = m_BoostDialog->GetCurrentContentIndex(m_CurrentMagnification, m_ItemMasterCode);
  if (index >= 0) m_CurrentBoostContentIndex = index;
  m_BoostDialog->SetDefalultContent(m_CurrentBoostContentIndex);
  m_BoostSettingButton->FindDeep("Text")->GetComponent<Text>()->SetText(m_BoostDialog->BoostText());
}

void OrderPage::OnBoostSetting() {
  PlaySe(SE::COM_OK);
  if (m_BoostDialog) OpenBoostDialog();
}

void OrderPage::OpenBoostDialog() {
  m_BoostDialog->Setup(&MusicSelectProxy(), m_CurrentBoostContentIndex);
  m_BoostDialog->Open(Bind(this, &Self::BoostSettingDecide));
}

void OrderPage::OpenChangeBoostDialog() {
  const Ref<ChangeBoostDialog> dialog = Clone(m_ChangeBoostDialog, GetObject());
  dialog->SetUp(MusicSelectProxy().GetBoostItemDTO(m_ItemMasterCode));
  const auto chooseAgain = Bind(this, [this, dialog] {
    // The old choice is dropped before the boost dialog opens, since OpenBoostDialog preselects
    // m_CurrentBoostContentIndex.
    if (MusicSelectProxy().NotAllItemBoost()) {
      ResetBoost();
      BoostSettingDecide(m_CurrentMagnification, m_ItemMasterCode);
    }
    OpenBoostDialog();
    dialog->Owner().Destroy();
  });
  dialog->SetOkCallback([dialog, chooseAgain] { dialog->Close(chooseAgain); });
  dialog->SetCancelCallback([dialog] { dialog->Close([dialog] { dialog->Owner().Destroy(); }); });
  PlaySe(SE::COM_OK);
  dialog->ShowAndOpen();
}

void OrderPage::CallBoostGuide() {
  const auto kind = m_BoostDialog.As<MultipleBoostDialog>() ? Guide::GuideTips::ItemBoost : Guide::GuideTips::Boost;
  // The guide lives beside the pages: one that comes for a page that is gone or being left goes unshown. The ticket
  // notice waits behind it.
  const auto show = [page = Ref(this), kind](const Ref<Guide>& guide) {
    if (!page || page->m_isLeaving) return guide->Owner().Destroy();
    page->m_guide = guide;
    guide->ShowTips(page->AssetsBinder(), kind, Bind(page, [page] { page->m_autoSetting->CheckNoticeUseTicket(); }));
  };
  Preload({Guide::TexAssetBundleName(kind)},
          Bind(this, [this, show] { Guide::Create(AssetsBinder(), GetRootPage()->GetObject(), show); }));
  // Marked as shown at once, without waiting for the preload or for the guide to appear.
  MusicSelectProxy().SetBoostGuideShown();
}

}  // namespace tunora
