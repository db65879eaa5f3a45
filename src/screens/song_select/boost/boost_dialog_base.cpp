/*
 * Holds the boost dialog's rows and the current choice, a multiple plus an item code that is empty
 * for boosts not paid with an item. Initialize or InitializeForSeries builds the rows, Setup
 * preselects one before each opening, and Open takes the callback for the decision. Taps change
 * the choice at once, but only OnDecide reports and stores it. Subclasses extend the virtual steps
 * to add rows or store the choice elsewhere.
 */
#include "screens/song_select/boost/boost_dialog_base.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/series/series_proxy.h"
#include "records/music/music_boost_dto.h"
#include "records/series/series_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(BoostDialogBase) {
  REQUIRED_FIELDS(m_TitleText, m_Scroll, m_ContentBase, m_ContentParent, m_HelpButton);
  ACTIONS(OnDecide, OnCancel);
}

DESCRIBE(BoostDialog) {}

void BoostDialogBase::Initialize(Ref<MusicSelectProxy> proxy, Shared<UserDTO> user) {
  // The user is set before any rows are built, because the action point limit is read from it.
  // Setup passes null to keep the present one.
  if (user) m_UserDto = std::move(user);
  m_musicSelectProxy = proxy;
  const Shared<MusicDTO> music = proxy->PullSelectedMusic();
  m_IsEvent = music->TermType() == MusicTermTypes::Event;
  if (!m_IsEvent) return CreateApContents(proxy->MusicAPBoosts(), music->RequiredActionPoint());
  m_TitleText->SetText(GetText("boost_dialog/event_item_title"));
  // For an event song the limit is the quantity of the item the player holds.
  CreateContents(proxy->MusicMedalBoosts(), proxy->GetItemQuantity(*music), music->RequiredItemQuantity());
}

void BoostDialogBase::InitializeForSeries(const SeriesProxy& proxy, Shared<UserDTO> user, int requiredActionPoint) {
  m_UserDto = std::move(user);
  // No music proxy is set on this path, which is why OnDecide and ResetMagnification check for one
  // before storing.
  CreateApContents(proxy.SeriesDTO()->ApBoosts(), requiredActionPoint);
}

void BoostDialogBase::CreateApContents(const std::vector<Shared<MusicBoostDTO>>& boosts, int requiredActionPoint) {
  m_TitleText->SetText(GetText("boost_dialog/ap_title"));
  // The limit is twice the rank's maximum, not the points the player has now. With a maximum of 50
  // and a price of 30, a multiple of 3 costs 90 and can be chosen, but 4 costs 120 and cannot.
  CreateContents(boosts, 2 * m_UserDto->UserRankMaster()->ActionPointMax(), requiredActionPoint);
}

void BoostDialogBase::CreateContents(const std::vector<Shared<MusicBoostDTO>>& boosts, int limit, int required) {
  for (const Shared<MusicBoostDTO>& boost : boosts) {
    const Ref<BoostItemContents> row = Clone(m_ContentBase, m_ContentParent);
    row->Setup(*boost, m_IsEvent, Bind(this, &Self::OnMagnification),
               required * boost->ResourceBoostQuantity() <= limit);
    m_BoostContents.push_back(row);
  }
}

void BoostDialogBase::RemoveContents() {
  m_ContentParent->DestroyChildren();
  m_BoostContents.clear();
}

void BoostDialogBase::Setup(Ref<MusicSelectProxy> proxy, int index) {
  if ((proxy->PullSelectedMusic()->TermType() == MusicTermTypes::Event) != m_IsEvent) {
    RemoveContents();
    // Initialize is virtual, so a subclass adds its own rows again too. The index counted the old
    // rows, so the choice falls back to the first new one.
    Initialize(proxy, nullptr);
    index = 0;
  }
  SetDefalultContent(index);
}

void BoostDialogBase::Open(DecideAction decideAction) {
  m_DecideAction = std::move(decideAction);
  m_ContentParent->GetTransform().SetAnchoredPosition({});
  // Scrolling is off during the opening animation, and leftover speed is cleared afterwards, so
  // the list starts at rest from its reset position.
  m_Scroll->SetEnabled(false);
  ShowAndOpen(Bind(this, [this] {
    m_Scroll->SetEnabled(true);
    m_Scroll->SetVelocity({});
  }));
}

void BoostDialogBase::SetHelpDialog(Action<> action) { m_HelpButton->OnClick().Add(std::move(action)); }

void BoostDialogBase::OnDecide() {
  PlaySe(SE::COM_OK);
  if (m_DecideAction) m_DecideAction(m_Magnification, m_ItemMasterCode);
  if (m_musicSelectProxy) StoreChoice(*m_musicSelectProxy);
  CloseAndHide();
}

void BoostDialogBase::OnCancel() {
  PlaySe(SE::COM_CANCEL);
  CloseAndHide();
}

void BoostDialogBase::StoreChoice(MusicSelectProxy& proxy) const { proxy.SetMagnification(m_Magnification); }

void BoostDialogBase::OnMagnification(int magnification, std::string itemCode) {
  // All rows go dark here; the caller lights the chosen one afterwards, either OnSelectButton or
  // SetDefalultContent.
  for (const Ref<BoostContentsBase>& row : m_BoostContents) row->SetActivate(false);
  m_Magnification = magnification;
  m_ItemMasterCode = std::move(itemCode);
}

void BoostDialogBase::SetDefalultContent(int index) {
  // An index outside the rows, such as the -1 of GetCurrentContentIndex, keeps the current choice
  // but leaves no row lit.
  if (index < 0 || index >= std::ssize(m_BoostContents)) return OnMagnification(m_Magnification, m_ItemMasterCode);
  const Ref<BoostContentsBase>& row = m_BoostContents[index];
  OnMagnification(row->Magnification(), row->ItemMaster());
  row->SetActivate(true);
}

int BoostDialogBase::GetCurrentContentIndex(int magnification, const std::string& itemCode) {
  const auto row = std::ranges::find_if(m_BoostContents, [&](const Ref<BoostContentsBase>& one) {
    // The multiple alone is not enough, since a row paid with points and one paid with an item may
    // share it.
    return one->Magnification() == magnification && one->ItemMaster() == itemCode;
  });
  return row == m_BoostContents.end() ? -1 : static_cast<int>(row - m_BoostContents.begin());
}

std::string BoostDialogBase::BoostText() const {
  return m_Magnification < 2 ? GetText("order_page/boost_rate")
                             : GetText("order_page/boost_rate_color", m_Magnification);
}

void BoostDialogBase::ResetMagnification() {
  m_Magnification = 1;
  m_ItemMasterCode.clear();
  // The fields are cleared first, because StoreChoice writes whatever they hold.
  if (m_musicSelectProxy) StoreChoice(*m_musicSelectProxy);
}

}  // namespace tunora
