/*
 * Fetches the likes a player gave and received, shows them as two tabs over one set of reusable
 * rows, and runs a small notice that closes itself. The page requests both histories, preloads the
 * card and decoration packs they name, and then hands them to the popup. The popup pages through
 * whichever history `m_IsNice` selects and passes one entry to each row. Rows send view events
 * back to the page for their icons, so the page must have registered its handlers in `OnStart`
 * before a row is set up. `m_IsNice` and `m_NowPage` drive the tabs, page buttons and range text,
 * so they have to change before those are refreshed.
 */
#include "screens/room/visit/camp_nice_list.h"

#include "engine/core/time.h"
#include "engine/format/number_format.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/room/camp_nice_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/player/friend/friend_node.h"
#include "screens/room/common/camp_event.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// The selected tab has white text with a half-transparent outline (alpha 128 of 255); the other
// has black text with a solid white one.
constexpr Color SHOWN_TAB_TEXT{1, 1, 1, 1};
constexpr Color SHOWN_TAB_OUTLINE{162 / 255.f, 35 / 255.f, 81 / 255.f, 128 / 255.f};
constexpr Color OTHER_TAB_TEXT{0, 0, 0, 1};
constexpr Color OTHER_TAB_OUTLINE{1, 1, 1, 1};

std::string Range(int first, int last) { return Format("{0}〜{1}", first, last); }

// Rounds up, so a partly filled page counts: at 20 a page, 40 entries give 2 pages, 41 give 3 and
// 0 give 0.
int Pages(int count, int perPage) { return count / perPage + (count % perPage != 0 ? 1 : 0); }

// A missing history counts as empty, which lets callers index the list after comparing with this
// count, without a null check of their own.
int CountOf(const Shared<CampNiceHistoryDTO>& history) {
  return history ? static_cast<int>(history->NiceList().size()) : 0;
}

// Skips an index past the end and an empty slot, so a layout may supply fewer images than the code
// switches.
void ShowAt(const std::vector<Ref<GameObject>>& objects, size_t index, bool active) {
  if (index < objects.size() && objects[index]) objects[index]->SetActive(active);
}

}  // namespace

// ---- A row

DESCRIBE(CampNiceContent) {
  REQUIRED_FIELDS(m_Icon, m_DecorationIcon, m_UserName, m_MyspaceName, m_Comment, m_TimeText, m_PeriodLabels,
                  m_VisitButton, m_DoneNice, m_FriendIcons);
  ACTIONS(OnVisitCamp, OnMoveProfile);
}

// Fills a row for one entry and may be called again on the same row, since paging and tab changes
// reuse rows. Everything that depends on the entry or the tab is therefore set both ways, not just
// switched on.
void CampNiceContent::Setup(const Shared<CampNiceListDTO>& entry, bool isNice) {
  DispatchViewEvent(CampNiceListManager::CreateMainCardIcon, m_Icon, entry);
  DispatchViewEvent(CampNiceListManager::CreateDecorationIcon, m_DecorationIcon, entry);
  // The button handlers read the entry from here; until it is set they return without doing
  // anything.
  m_dto = entry;
  m_IsNice = isNice;
  // Names, room names and comments come from the entry, so markup is turned off before they are
  // set and tags in them show as plain text.
  for (const Ref<Text>& text : {m_UserName, m_MyspaceName, m_Comment}) text->Settings().richText = false;
  m_UserName->SetText(entry->Name());
  m_MyspaceName->SetText(entry->RoomName());
  CheckCommentLimit(entry->Comment());
  m_TimeText->SetText(entry->ActionedTime());
  m_DoneNice->SetActive(entry->DoneNice());
  // Label 0 belongs to likes given and label 1 to likes received; just one of the two is visible.
  // The size checks allow a prefab with fewer labels.
  if (!m_PeriodLabels.empty()) {
    m_PeriodLabels[0]->Owner().SetActive(isNice);
    m_PeriodLabels[0]->SetText(GetText("camp_nice_list/nice_time"));
  }
  if (m_PeriodLabels.size() > 1) {
    m_PeriodLabels[1]->Owner().SetActive(!isNice);
    m_PeriodLabels[1]->SetText(GetText("camp_nice_list/giftd_nice_time"));
  }
  // Icon 0 stands for any status other than `Friend`, icon 1 for `Friend`.
  const bool isFriend = entry->FriendStatus() == CampNiceListDTO::StatusType::Friend;
  ShowAt(m_FriendIcons, 0, !isFriend);
  ShowAt(m_FriendIcons, 1, isFriend);
  m_VisitButton->SetInteractable(entry->IsVisitable());
  // Needed because a row past the end of an earlier page was hidden and would otherwise stay so.
  Owner().SetActive(true);
}

void CampNiceContent::CheckCommentLimit(const std::string& comment) { FriendNode::SetCommet(*m_Comment, comment); }

void CampNiceContent::OnVisitCamp() {
  // A row that is still being made holds nobody yet.
  if (!m_dto) return;
  PlaySe(100002);
  DispatchViewEvent(CampEvent::VisitFriendCamp, m_dto->DisplayCode());
}

void CampNiceContent::OnMoveProfile() {
  // A row that is still being made holds nobody yet.
  if (!m_dto) return;
  PlaySe(100002);
  DispatchViewEvent(CampEvent::GotoProfileNiceList, m_dto->DisplayCode());
}

// ---- The popup

DESCRIBE(CampNiceListPopup) {
  REQUIRED_FIELDS(m_ContentPrefab, m_Next, m_Back, m_NoNice, m_NoGiftedNice, m_NiceText, m_GiftedNiceText,
                  m_NiceCountDescription, m_NiceCount, m_NiceList, m_ShowValue, m_NiceListTab, m_GiftedNiceListTab,
                  m_NiceTab, m_GiftedNiceTab);
  ACTIONS(OnNiceList, NextList, BackList, OnSwitchNiceCount);
}

int CampNiceListPopup::ShownCount() const { return CountOf(Shown()); }

// Starts on the received tab whichever tab was shown last. A build still running from an earlier
// opening is stopped before the new one starts, so the two don't fill the same rows.
void CampNiceListPopup::Open(Shared<CampNiceHistoryDTO> nice, Shared<CampNiceHistoryDTO> giftedNice) {
  m_NiceHistory = std::move(nice);
  m_GiftedNiceHistory = std::move(giftedNice);
  m_IsNice = false;
  SetInteractableButton();
  m_Building.Stop();
  m_Building = StartTask(SetupTask());
}

Task CampNiceListPopup::SetupTask() {
  const Action<> loading = HoldLoadingView().AsCallback();
  // The page number and both page totals must be ready before `CreateNiceList`, which reads them
  // for the page buttons and the row indexes.
  m_NowPage = 1;
  m_MaxNicePage = Pages(CountOf(m_NiceHistory), MaxShow);
  m_MaxGiftedNicePage = Pages(CountOf(m_GiftedNiceHistory), MaxShow);
  m_ShowValue->SetText(Range(1, MaxShow));
  co_await CreateNiceList();
  SwitchNiceTabImage();
  // Stays off while the list is open; the page's `Close` passes a callback that turns it on again.
  Input::SetMultiTouchEnabled(false);
  const tunora::Answer<> opened = RequestOpen(true);
  // The counter is filled between asking for the popup to open and waiting for the answer.
  // `m_CurrentType` is not reset on opening, so the period chosen last time is kept.
  SetupNiceCount(m_CurrentType, m_IsNice);
  if (!co_await opened) co_return;
  loading();
  // The reward comes with the received history and is announced after the list has opened and the
  // loading hold is released. Without count data the daily limit is passed as 0.
  if (m_GiftedNiceHistory && !m_GiftedNiceHistory->Reward().empty()) {
    const int limit = m_GiftedNiceHistory->NiceCountDTO() ? m_GiftedNiceHistory->NiceCountDTO()->LimitPerDay() : 0;
    DispatchViewEvent(CampEvent::ShowIsNicedRewardPopup, m_GiftedNiceHistory->Reward(), limit);
    DispatchOptionalViewEvent(CampEvent::UpdateUserFundInformation);
  }
}

// Shows page `m_NowPage` of the selected history, making the rows first if there are none yet.
// Used both for opening and for turning pages.
Task CampNiceListPopup::CreateNiceList() {
  const LoadingViewHold loading = HoldLoadingView();
  SetPageButton();
  SetTabText();
  const int given = CountOf(m_NiceHistory);
  const int received = CountOf(m_GiftedNiceHistory);
  // Returns early only when both histories are empty. If just one is, the rows are still made,
  // because `SwitchList` fills existing rows and makes none.
  if (given == 0 && received == 0) {
    // Rows may remain from an earlier opening that had entries.
    for (const Ref<CampNiceContent>& row : m_Contents) row->Owner().SetActive(false);
    SetNoNiceImage(given, received);
    co_return;
  }
  if (!m_IsCreatedNode) {
    m_ContentPrefab->Owner().SetActive(false);
    const Ref<GameObject> content = m_NiceList->Content() ? m_NiceList->Content()->GetObject() : GetObject();
    for (int i = 0; i < MaxShow; ++i) {
      const Ref<CampNiceContent> row = Clone(m_ContentPrefab, content);
      row->Owner().SetName(Format("Nice{0}", i + 1));
      row->Owner().SetActive(true);
      m_Contents.push_back(row);
      // One clone a frame spreads the cost of the twenty rows over twenty frames instead of
      // stalling one.
      co_await NextFrame();
    }
    m_IsCreatedNode = true;
  }
  int last = 0;
  const Shared<CampNiceHistoryDTO> shown = Shown();
  const int count = ShownCount();
  for (int i = 0; i < MaxShow; ++i) {
    // Pages count from 1: on page 3 the first row shows index 40. With 45 entries, rows 0 to 4 are
    // filled, the other fifteen are hidden and `last` ends at 45.
    const int index = i + MaxShow * (m_NowPage - 1);
    if (index >= count) {
      m_Contents[i]->Owner().SetActive(false);
    } else {
      m_Contents[i]->Setup(shown->NiceList()[index], m_IsNice);
      last = index + 1;
    }
    SetNoNiceImage(given, received);
  }
  // A remainder of 1 means the page holds a single entry, so one number is shown: with 41 entries,
  // page 3 reads "41" and not a range.
  if (last % MaxShow == 1) {
    m_ShowValue->SetText(std::to_string(last));
  } else if (last != 0) {
    // With 7 entries, 7 - 20 + 1 is below 1 and the range starts at 1; with 45 on page 3 it reads
    // 41 to 45.
    m_ShowValue->SetText(Range(last - MaxShow + 1 < 1 ? 1 : MaxShow * (m_NowPage - 1) + 1, last));
  } else {
    // Reached when the selected history is empty but the other is not; the text falls back to the
    // range of a full first page.
    m_ShowValue->SetText(Range(1, MaxShow));
  }
  m_NiceList->SetVerticalNormalizedPosition(1);
}

// `m_IsNice` is set first because each later step reads it. `SetShowListValue` also returns to
// page 1, so it must run before `SetPageButton`, which would otherwise judge the buttons by the
// old tab's page.
void CampNiceListPopup::OnNiceList(bool isNice) {
  m_IsNice = isNice;
  SetInteractableButton();
  SwitchNiceTabImage();
  SetTabText();
  SwitchList();
  SetShowListValue();
  SetPageButton();
  SetupNiceCount(m_CurrentType, m_IsNice);
}

// The page number is not clamped here or in `BackList`; the bounds hold because `SetPageButton`
// disables Next on the last page and Back on the first.
void CampNiceListPopup::NextList() {
  PlaySe(100001);
  ++m_NowPage;
  m_Building = StartTask(CreateNiceList());
}

void CampNiceListPopup::BackList() {
  PlaySe(100001);
  --m_NowPage;
  m_Building = StartTask(CreateNiceList());
}

void CampNiceListPopup::OnSwitchNiceCount() {
  // Steps through today, week, month and total, then wraps: (3 + 1) % 4 is 0, today again.
  m_CurrentType = static_cast<NiceNumberType>((m_CurrentType + 1) % 4);
  SetupNiceCount(m_CurrentType, m_IsNice);
}

void CampNiceListPopup::SetupNiceCount(int period, bool isNice) {
  // Both key tables and `values` below follow the order of `NiceNumberType`; a new period needs an
  // entry in all three and a change to the bounds check and the modulo in `OnSwitchNiceCount`.
  static constexpr const char* GIVEN[] = {"camp_nice_list/today_nice_count", "camp_nice_list/weekly_nice_count",
                                          "camp_nice_list/monthly_nice_count", "camp_nice_list/total_nice_count"};
  static constexpr const char* RECEIVED[] = {
      "camp_nice_list/today_get_nice_count", "camp_nice_list/weekly_get_nice_count",
      "camp_nice_list/monthly_get_nice_count", "camp_nice_list/total_get_nice_count"};
  const Shared<CampNiceHistoryDTO>& history = isNice ? m_NiceHistory : m_GiftedNiceHistory;
  if (period < 0 || period > 3) {
    m_NiceCountDescription->SetText("");
    m_NiceCount->SetText("0");
    return;
  }
  m_NiceCountDescription->SetText(GetText(isNice ? GIVEN[period] : RECEIVED[period]));
  // Stays 0 when the history or its count data is missing.
  int value = 0;
  if (history && history->NiceCountDTO()) {
    const CampNiceCountDTO& counts = *history->NiceCountDTO();
    const int values[] = {counts.TodayNiceCount(), counts.WeeklyNiceCount(), counts.MonthlyNiceCount(),
                          counts.TotalNiceCount()};
    value = values[period];
  }
  m_NiceCount->SetText(FormatNumber(int64_t{value}, "#,0"));
}

// The tab being shown is disabled and the other enabled, so a tap can only switch to the other
// list.
void CampNiceListPopup::SetInteractableButton() {
  m_NiceListTab->SetInteractable(!m_IsNice);
  m_GiftedNiceListTab->SetInteractable(m_IsNice);
}

// In both image lists, index 0 is the look of the selected tab and index 1 that of the unselected
// one.
void CampNiceListPopup::SwitchNiceTabImage() {
  ShowAt(m_NiceTab, 0, m_IsNice);
  ShowAt(m_NiceTab, 1, !m_IsNice);
  ShowAt(m_GiftedNiceTab, 0, !m_IsNice);
  ShowAt(m_GiftedNiceTab, 1, m_IsNice);
}

void CampNiceListPopup::SetTabText() {
  m_NiceText->SetText(GetText("camp_nice_list/nice_people"));
  m_GiftedNiceText->SetText(GetText("camp_nice_list/gifted_nice_people"));
  m_NiceText->SetColor(m_IsNice ? SHOWN_TAB_TEXT : OTHER_TAB_TEXT);
  m_NiceText->SetOutlineColor(m_IsNice ? SHOWN_TAB_OUTLINE : OTHER_TAB_OUTLINE);
  m_GiftedNiceText->SetColor(m_IsNice ? OTHER_TAB_TEXT : SHOWN_TAB_TEXT);
  m_GiftedNiceText->SetOutlineColor(m_IsNice ? OTHER_TAB_OUTLINE : SHOWN_TAB_OUTLINE);
}

void CampNiceListPopup::SetPageButton() {
  const int pages = m_IsNice ? m_MaxNicePage : m_MaxGiftedNicePage;
  // The test for 0 pages matters: an empty list has 0 pages while `m_NowPage` is 1, so the
  // comparison alone would enable Next.
  m_Next->SetInteractable(pages != 0 && pages != m_NowPage);
  m_Back->SetInteractable(m_NowPage != 1);
}

// Both counts are passed, but only the selected tab's notice can show, so at most one is visible.
void CampNiceListPopup::SetNoNiceImage(int givenCount, int receivedCount) {
  m_NoNice->SetActive(m_IsNice && givenCount < 1);
  m_NoGiftedNice->SetActive(!m_IsNice && receivedCount < 1);
}

// Fills the rows from the start of the selected history, so it fits page 1 only; `OnNiceList`
// resets the page right after. The loop runs over the rows that exist, which may be none if both
// histories were empty.
void CampNiceListPopup::SwitchList() {
  const Shared<CampNiceHistoryDTO> shown = Shown();
  const int count = ShownCount();
  for (int i = 0; i < static_cast<int>(m_Contents.size()); ++i) {
    if (i < count) {
      m_Contents[i]->Setup(shown->NiceList()[i], m_IsNice);
    } else {
      m_Contents[i]->Owner().SetActive(false);
    }
  }
  SetNoNiceImage(CountOf(m_NiceHistory), CountOf(m_GiftedNiceHistory));
}

// Returns to page 1 and writes its range: 1 entry gives "1", 7 give 1 to 7, 35 give 1 to 20, and
// an empty list also gives 1 to 20.
void CampNiceListPopup::SetShowListValue() {
  m_NowPage = 1;
  const int count = ShownCount();
  if (count == 1) {
    m_ShowValue->SetText("1");
  } else if (count > 0) {
    m_ShowValue->SetText(Range(1, std::min(MaxShow, count)));
  } else {
    m_ShowValue->SetText(Range(1, MaxShow));
  }
}

// ---- The page

DESCRIBE(CampNiceListManager) {
  REQUIRED_FIELDS(m_NiceList);
  ACTIONS(Close);
}

void CampNiceListManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(CreateMainCardIcon, &CampNiceListManager::CreateMainCard);
  AddViewEventHandler(CreateDecorationIcon, &CampNiceListManager::CreateDecoration);
}

void CampNiceListManager::Open() {
  // A second call while the requests or preloads are running is ignored, so they are not started
  // twice.
  if (m_Opening.IsRunning()) return;
  m_Opening = StartTask(Setup());
}

bool CampNiceListManager::IsActive() const { return m_NiceList->IsActive(); }

// Gathers packs for the whole history, not just the first page, so later pages are covered too.
// Entries without card or decoration data are passed over.
Task CampNiceListManager::Preload(Shared<CampNiceHistoryDTO> history) {
  if (!history || history->NiceList().empty()) co_return;
  PackPaths packs;
  // The awake and normal looks of a card are separate packs; the choice must match the awake flag
  // that `CreateMainCard` gives the icon builder.
  for (const auto& entry : history->NiceList())
    if (const auto& card = entry->CardMaster())
      packs.push_back(entry->IsAwake() ? card->AssetBundleAwakeName() : card->AssetBundleNormalName());
  for (const auto& entry : history->NiceList())
    if (const auto& decoration = entry->DecorationMaster()) packs.push_back(decoration->AssetBundleName());
  std::erase(packs, "");
  co_await RequestPreload(packs);
}

// An aborted request ends the task with the hold, which hides the loading view; the list does not open.
Task CampNiceListManager::Setup() {
  const LoadingViewHold loading = HoldLoadingView();
  CampProxy& proxy = GetProxy<CampProxy>();
  const auto given = co_await proxy.RequestCampNiceHistory(CampNiceHistoryDTO::NiceType::Nice, nullptr);
  if (!given) co_return;
  m_NiceHistory = *given;
  const auto received = co_await proxy.RequestCampNiceHistory(CampNiceHistoryDTO::NiceType::GiftedNice,
                                                              GetProxy<UserProxy>().LoginInfo());
  if (!received) co_return;
  m_GiftedNiceHistory = *received;
  // Both preloads finish before the popup opens, because filling its rows creates the icons at
  // once.
  co_await Preload(m_NiceHistory);
  co_await Preload(m_GiftedNiceHistory);
  m_NiceList->Open(m_NiceHistory, m_GiftedNiceHistory);
}

void CampNiceListManager::Close() {
  m_NiceList->PopUpController::Close([] { Input::SetMultiTouchEnabled(true); }, true);
}

void CampNiceListManager::CreateMainCard(Ref<GameObject> parent, Shared<CampNiceListDTO> entry) {
  if (!parent || !entry) return;
  // The parent belongs to a reused row, so the previous entry's icon is removed first; otherwise
  // icons would pile up. An entry without card data then leaves the place empty.
  parent->DestroyChildren();
  const Ref<UIIconBuilder> builder = IconBuilder();
  if (!builder || !entry->CardMaster()) return;
  const auto icon = builder->CreateCardM(parent, entry->IsAwake(), entry->CardMaster(), entry->LimitBreak());
  if (!icon) return;
  icon->GetTransform().SetLocalPosition(Vec3(0));
  if (entry->IsNew()) icon->ShowNew(true);
  // Through the icon, whose button takes taps only while it has something to call.
  icon->SetOnClick(Bind(this, [this, code = entry->DisplayCode()] {
    PlaySe(100002);
    DispatchViewEvent(CampEvent::GotoProfileNiceList, code);
  }));
}

void CampNiceListManager::CreateDecoration(Ref<GameObject> parent, Shared<CampNiceListDTO> entry) {
  if (!parent || !entry) return;
  // Cleared before the decoration check, so an entry without one doesn't keep the decoration of
  // the row's previous entry.
  parent->DestroyChildren();
  if (!entry->DecorationMaster()) return;
  if (const Ref<UIIconBuilder> builder = IconBuilder())
    builder->CreateDecorationS(parent, entry->DecorationMaster(), {});
}

// ---- The reward notice

DESCRIBE(CampNiceRewardPopup) {
  REQUIRED_FIELDS(m_Discription, m_popupController, m_frame);
  // Not among the required fields, so `Setup` checks it before moving the frame.
  FIELDS(m_giftedNicePosition);
  ACTIONS(Close);
}

void CampNiceRewardPopup::Setup(const std::string& itemName, int quantity, int number, bool isGiftedNice, int limit) {
  if (isGiftedNice) {
    if (m_giftedNicePosition)
      m_frame->GetTransform().SetLocalPosition(m_giftedNicePosition->GetTransform().LocalPosition());
    // The two texts take their values in different orders: here the number comes first and the
    // daily limit last, while the other text starts with the item name and has no limit.
    m_Discription->SetText(Format(GetText("camp_nice_list/gifted_popup"), number, itemName, quantity, limit));
  } else {
    m_Discription->SetText(Format(GetText("camp_nice_list/popup"), itemName, quantity, number));
  }
}

void CampNiceRewardPopup::Open(Action<> onOpened, Action<> /*onClosed*/) {
  m_popupController->Open(std::move(onOpened), true);
  // Each opening restarts the full countdown, which begins with this call and does not wait for
  // `onOpened`.
  m_AutoCloseTime = AUTO_CLOSE_SECONDS;
  m_IsMenuOpen = true;
}

void CampNiceRewardPopup::Close() {
  m_popupController->Close({}, true);
  // Cleared before the callback runs, so a callback that opens the notice again keeps its new open
  // state.
  m_IsMenuOpen = false;
  if (m_ClosedCallback) m_ClosedCallback();
}

// Counts down by frame time while open. `Close` clears the flag, so the timeout fires once per
// opening, and closing by button first cancels it.
void CampNiceRewardPopup::OnUpdate() {
  if (!m_IsMenuOpen) return;
  m_AutoCloseTime -= Time::Delta();
  if (m_AutoCloseTime <= 0) Close();
}

}  // namespace tunora
