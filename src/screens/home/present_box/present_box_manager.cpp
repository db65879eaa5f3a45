/*
 * Runs the present box page: the waiting presents, the history, and the requests that receive one
 * present or a whole page. SetData, Turn, Open and OpenAll all go through Load, which fetches the
 * data, preloads the icons and redraws the list. The tabs fetch nothing and redraw what Load last
 * stored. After a receive, the page to show next is worked out from the old page data, so this
 * must happen before Load replaces it.
 */
#include "screens/home/present_box/present_box_manager.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/present/present_box_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/present/present_box_dto.h"
#include "records/present/present_box_open_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(PresentBoxManager) {
  REQUIRED_FIELDS(m_ItemList, m_ReceivedItemList, m_AllReceveDialog, m_Slide, m_ScrollRect, m_NotPresentText,
                  m_NotGetPresentText, m_OpenDescription, m_NotOpenDescription, m_AllGetObject, m_AllGetButton,
                  m_PageLabel, m_RightArrow, m_LeftArrow, m_SortLabel, m_SortIcon, m_SortNewSprite, m_SortOldSprite);
  ACTIONS(OnUnreceivedTab, OnReceivedTab, OnNextPresentList, OnBackPresentList, OnSortPresentList, OnAllOpen);
}

Task PresentBoxManager::SetData(int presentsPerPage) {
  // The loading view doubles as a lock: while it shows, a tap on another row starts no second
  // request.
  AddViewEventHandler(PresentBoxItem::EventOpen, [this](const Shared<PresentBoxDTO>& present) {
    if (!IsLoadingViewShowing()) StartTask(Open(present));
  });
  m_NotOpenDescription->SetText(GetText("present_box_manager/description", presentsPerPage));
  const PresentBoxProxy::State state = GetProxy<PresentBoxProxy>().GetPresentBoxState();
  // Restored before Load, which sends the order along with the page number.
  m_CurrentSortType = static_cast<SortType>(state.sortType);
  co_await Load(state.currentPage, true);
}

Task PresentBoxManager::Load(int page, bool withHistory) {
  PresentBoxProxy& proxy = GetProxy<PresentBoxProxy>();
  const auto presents = proxy.RequestPresentBoxes(page, static_cast<int>(m_CurrentSortType));
  std::optional<Answer<std::vector<Shared<PresentReceivedBoxDTO>>>> history;
  // Asked for before the presents are awaited, so that the second request need not wait for the
  // first answer.
  if (withHistory) history = proxy.RequestReceivedPresentBoxes();
  const auto box = co_await presents;
  if (!box) co_return;  // the root has told the player, and leads back to the title
  m_UnreceivedPresentBox = *box;
  // Without a new history m_ReceivedBoxes keeps the last one, and its icons are still part of the
  // preload below.
  if (history) {
    const auto received = co_await *history;
    if (!received) co_return;
    m_ReceivedBoxes = *received;
  }

  PackPaths icons;
  for (const auto& present : m_UnreceivedPresentBox->Presents()) icons.push_back(present->Reward()->AssetName());
  for (const auto& present : m_ReceivedBoxes) icons.push_back(present->Reward()->AssetName());
  // Rewards without an asset give an empty name, which is no pack to request.
  std::erase(icons, "");
  co_await RequestPreload(icons);
  ShowUnreceived();
}

// Common start of both lists: switches the texts and controls around the list, drops the old rows
// and scrolls to the top. It must run before AddRow, as it destroys whatever m_rows holds.
void PresentBoxManager::StartList(bool isHistory, bool isEmpty) {
  m_AllGetObject->SetActive(!isHistory);
  m_NotOpenDescription->SetActive(!isHistory);
  m_OpenDescription->SetActive(isHistory);
  m_NotPresentText->SetActive(isEmpty && !isHistory);
  m_NotGetPresentText->SetActive(isEmpty && isHistory);
  for (const auto& row : std::exchange(m_rows, {})) {
    // Hidden first, so that an old row takes no room among the new ones while its destruction is
    // pending.
    row->SetActive(false);
    row->Owner().Destroy();
  }
  m_ScrollRect->SetVerticalNormalizedPosition(1);
  UnloadUnusedAssets({});
}

Ref<PresentBoxItem> PresentBoxManager::AddRow(const Ref<PresentBoxItem>& source) {
  return m_rows.emplace_back(Clone(source, &m_ScrollRect->Content()->Owner()));
}

void PresentBoxManager::ShowUnreceived() {
  const PresentBoxesDTO& box = *m_UnreceivedPresentBox;
  const bool isEmpty = box.Presents().empty();
  StartList(false, isEmpty);
  for (const auto& present : box.Presents()) AddRow(m_ItemList)->SetData(*IconBuilder(), present);

  // Taken from the answer, not from the page asked for, so the label and arrows follow what was
  // really delivered.
  m_CurrentPage = box.CurrentPage();
  m_PageLabel->SetText(fmt::format("{}/{}", m_CurrentPage, box.AllPage()));
  // On page 1 of 3 only the right arrow works, on page 3 of 3 only the left one. An empty box or a
  // single page disables both.
  const bool canTurn = !isEmpty && !box.IsOnlyOnePage();
  m_LeftArrow->SetInteractable(canTurn && m_CurrentPage > 1);
  m_RightArrow->SetInteractable(canTurn && m_CurrentPage < box.AllPage());
  m_AllGetButton->SetInteractable(!isEmpty);

  const bool isNewFirst = m_CurrentSortType == SortType::NEW;
  m_SortLabel->SetText(GetText(isNewFirst ? "present_box_manager/order_new" : "present_box_manager/order_old"));
  m_SortIcon->SetSprite(isNewFirst ? m_SortNewSprite : m_SortOldSprite);
}

void PresentBoxManager::ShowHistory() {
  StartList(true, m_ReceivedBoxes.empty());
  for (const auto& present : m_ReceivedBoxes) AddRow(m_ReceivedItemList)->SetData(*IconBuilder(), *present);
}

void PresentBoxManager::OnUnreceivedTab(bool isOn) {
  // A toggle also reports being switched off, which must not redraw. Before the first load there
  // is no page to draw.
  if (!isOn || !m_UnreceivedPresentBox) return;
  ShowUnreceived();
  PlaySe(SE::COM_OK_S);
}

void PresentBoxManager::OnReceivedTab(bool isOn) {
  if (!isOn) return;
  ShowHistory();
  PlaySe(SE::COM_OK_S);
}

void PresentBoxManager::OnSortPresentList() {
  m_CurrentSortType = m_CurrentSortType == SortType::NEW ? SortType::OLD : SortType::NEW;
  // Keeps the page number, so page 2 stays page 2 but is fetched in the other order.
  TurnTo(m_CurrentPage);
}

void PresentBoxManager::TurnTo(int page) {
  PlaySe(SE::COM_OK_S);
  StartTask(Turn(page));
}

Task PresentBoxManager::Turn(int page) {
  const LoadingViewHold loading = HoldLoadingView();
  // Turning a page or changing the order receives nothing, so the history need not be fetched
  // again.
  co_await Load(page, false);
}

// Only the last page disappears when emptied: 3 of 3 leads to 2, and 1 of 1 stays 1. On page 2 of
// 3 the number stays, because the presents behind move up.
int PresentBoxManager::PageAfterEmptying() const {
  return m_CurrentPage == m_UnreceivedPresentBox->AllPage() ? std::max(1, m_CurrentPage - 1) : m_CurrentPage;
}

// Takes the present by value, because Load replaces the list it came from and the closing dialog
// still reads its name and quantity.
Task PresentBoxManager::Open(Shared<PresentBoxDTO> present) {
  const LoadingViewHold loading = HoldLoadingView();
  // Receiving the only present on a page empties it; otherwise the player stays on the current
  // page.
  const int page = m_UnreceivedPresentBox->Presents().size() == 1 ? PageAfterEmptying() : m_CurrentPage;
  const auto result = co_await GetProxy<PresentBoxProxy>().RequestOpen(GetProxy<UserProxy>().LoginInfo(),
                                                                       present->PresentType(), present->PresentId());
  if (!result) co_return;
  UpdateHeader();
  co_await Load(page, true);

  DialogBuilder::OpenNoTitleOkDialog(
      result->HasErrorMessage()
          ? result->ErrorMessage()
          : GetText("present_box_manager/receive_one", present->Reward()->Name(), present->Quantity()));
}

void PresentBoxManager::OnAllOpen() {
  if (IsLoadingViewShowing()) return;
  PlaySe(SE::COM_OK);
  StartTask(OpenAll());
}

Task PresentBoxManager::OpenAll() {
  const LoadingViewHold loading = HoldLoadingView();
  // Only the presents of the loaded page are sent, so "all" means this page and not the whole box.
  const auto result = co_await GetProxy<PresentBoxProxy>().RequestOpenAll(m_UnreceivedPresentBox->Presents(),
                                                                          GetProxy<UserProxy>().LoginInfo());
  if (!result) co_return;
  UpdateHeader();
  // An error with nothing received leaves the page as it was and shows just the message. An error
  // beside three received presents goes to the summary dialog, which shows both the count and the
  // message.
  const bool isRefused = result->HasErrorMessage() && result->ReceiveCount() == 0;
  co_await Load(isRefused ? m_CurrentPage : PageAfterEmptying(), true);

  if (isRefused) {
    DialogBuilder::OpenNoTitleOkDialog(result->ErrorMessage(), GetText("common/close"), {});
  } else {
    Clone(m_AllReceveDialog, &Owner())->SetUp(*IconBuilder(), **result);
  }
}

}  // namespace tunora
