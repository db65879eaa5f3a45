/*
 * Keeps the boost chosen for the next play, as a magnification and an optional item code, and runs
 * the dialogs that change it. Setup must come first, since the other methods work on the params it
 * stores. Choices, the initial one included, pass through BoostSettingDecide, which tells the
 * page, stores the choice and updates the dialog and button text. The guide is loaded apart from
 * this, and may arrive when the page is already leaving.
 */
#include "screens/song_select/order/order_boost.h"

#include "engine/text/text.h"
#include "proxies/music/music_select_proxy.h"
#include "records/music/music_dto.h"
#include "records/user/user_dto.h"
#include "scenes/tips/guide.h"
#include "screens/song_select/boost/change_boost_dialog.h"
#include "screens/song_select/boost/multiple_boost_dialog.h"

namespace tunora {

DESCRIBE(OrderBoost) {
  REQUIRED_FIELDS(m_BoostSettingButton, m_boostText, m_BaseMultipleBoostDialog, m_BaseBoostDialog, m_ChangeBoostDialog,
                  m_dialogParent);
  ACTIONS(OnBoostSetting);
}

void OrderBoost::Setup(Params params) {
  m_params = std::move(params);
  m_BoostSettingButton->SetActive(IsBoostEnabled());
  if (IsBoostEnabled()) BoostInit();
}

bool OrderBoost::IsBoostEnabled() const {
  return !m_params.user->IsDuringTutorial() && m_params.proxy->IsBoostEnabled();
}

void OrderBoost::BoostInit() {
  tunora::MusicSelectProxy& proxy = *m_params.proxy;
  // Item boosts are offered only for a chosen song that is not an event song, and only if the
  // proxy has them. This picks both the dialog to clone and the stored magnification to start
  // from.
  const bool offersItems = m_params.music && m_params.music->TermType() != MusicTermTypes::Event && proxy.IsItemBoost();
  m_BoostDialog = Clone(offersItems ? m_BaseMultipleBoostDialog : m_BaseBoostDialog, m_dialogParent);
  m_CurrentMagnification = offersItems ? proxy.MultiopleMagnification() : proxy.Magnification();
  if (offersItems) m_ItemMasterCode = proxy.BoostItemCode();

  m_BoostDialog->Initialize(&proxy, m_params.user);
  // A negative index means that the dialog has no entry for the remembered choice. It then falls
  // back to magnification 1 without an item, before the first decision is reported.
  if (m_BoostDialog->GetCurrentContentIndex(m_CurrentMagnification, m_ItemMasterCode) < 0) ResetBoost();
  BoostSettingDecide(m_CurrentMagnification, m_ItemMasterCode);
  m_BoostDialog->SetHelpDialog(Bind(this, [this] {
    CallBoostGuide();
    PlaySe(SE::COM_OK_S);
  }));
}

// The dialog must exist by now, as its own magnification is reset along with the fields here.
void OrderBoost::ResetBoost() {
  m_CurrentBoostContentIndex = 0;
  m_CurrentMagnification = 1;
  m_ItemMasterCode.clear();
  m_BoostDialog->ResetMagnification();
}

void OrderBoost::BoostSettingDecide(int magnification, std::string itemCode) {
  // The page is told first, while the item code is still intact; it is moved into the field below.
  if (m_params.onDecide) m_params.onDecide(magnification, itemCode);
  // Zero or less keeps the magnification held so far: with 3 stored, a call with 0 leaves 3, while
  // the item code is still replaced.
  if (magnification > 0) m_CurrentMagnification = magnification;
  m_ItemMasterCode = std::move(itemCode);

  const int index = m_BoostDialog->GetCurrentContentIndex(m_CurrentMagnification, m_ItemMasterCode);
  // An unknown choice keeps the earlier index, so the dialog is not given a negative one.
  if (index >= 0) m_CurrentBoostContentIndex = index;
  m_BoostDialog->SetDefalultContent(m_CurrentBoostContentIndex);
  m_boostText->SetText(m_BoostDialog->BoostText());
}

void OrderBoost::OnBoostSetting() {
  PlaySe(SE::COM_OK);
  // The dialog exists only after BoostInit, so without boosts a tap does no more than play the
  // sound.
  if (m_BoostDialog) OpenBoostDialog();
}

void OrderBoost::OpenBoostDialog() {
  m_BoostDialog->Setup(m_params.proxy, m_CurrentBoostContentIndex);
  m_BoostDialog->Open(Bind(this, &Self::BoostSettingDecide));
}

void OrderBoost::OpenChangeBoostDialog() {
  const Ref<ChangeBoostDialog> dialog = Clone(m_ChangeBoostDialog, m_dialogParent);
  dialog->SetUp(m_params.proxy->GetBoostItemDTO(m_ItemMasterCode));
  const auto chooseAgain = Bind(this, [this, dialog] {
    // When the proxy reports that no item boost is left, the choice is reset and decided again, so
    // the page's cost and the button text follow before the boost dialog opens.
    if (m_params.proxy->NotAllItemBoost()) {
      ResetBoost();
      BoostSettingDecide(m_CurrentMagnification, m_ItemMasterCode);
    }
    OpenBoostDialog();
    // The dialog is a clone made for this one use, so it is destroyed after closing, here as on
    // the cancel path.
    dialog->Owner().Destroy();
  });
  dialog->SetOkCallback([dialog, chooseAgain] { dialog->Close(chooseAgain); });
  dialog->SetCancelCallback([dialog] { dialog->Close([dialog] { dialog->Owner().Destroy(); }); });
  PlaySe(SE::COM_OK);
  dialog->ShowAndOpen();
}

void OrderBoost::CallBoostGuide() {
  // The kind follows the dialog that BoostInit cloned, so the guide explains the boosts that are
  // on offer.
  const auto kind = m_BoostDialog.As<MultipleBoostDialog>() ? Guide::GuideTips::ItemBoost : Guide::GuideTips::Boost;
  // The guide lives beside the pages: one that comes for a page that is gone or being left goes unshown. The ticket
  // notice waits behind it.
  const auto show = [part = Ref(this), kind](const Ref<Guide>& guide) {
    if (!part || part->m_isLeaving) return guide->Owner().Destroy();
    part->m_guide = guide;
    guide->ShowTips(part->AssetsBinder(), kind, Bind(part, [part] {
                      if (part->m_params.onGuideClosed) part->m_params.onGuideClosed();
                    }));
  };
  // The guide's texture pack is loaded first, and the guide is created under the root page once
  // that is done.
  Preload({Guide::TexAssetBundleName(kind)},
          Bind(this, [this, show] { Guide::Create(AssetsBinder(), GetRootPage()->GetObject(), show); }));
  // Recorded when the guide is asked for, without waiting for it to load or close.
  m_params.proxy->SetBoostGuideShown();
}

void OrderBoost::OnPageLeave() {
  // Set before the check below, so a guide that is still loading destroys itself on arrival
  // instead of opening over the next page.
  m_isLeaving = true;
  // A back that came as the guide opened, before it covered the page, takes the guide away with the page.
  if (m_guide) m_guide->Owner().Destroy();
}

}  // namespace tunora
