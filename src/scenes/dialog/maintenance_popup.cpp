/*
 * Fills the maintenance notice and moves it in and out. SetVO writes the texts and hides the parts
 * that have no value, but does not show the notice. Show starts a task that opens the pop-up a
 * frame later with its text scrolled to the top. Hide plays the closing and deactivates the pop-up
 * when that ends.
 */
#include "scenes/dialog/maintenance_popup.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/lists/scroll_rect_2_button.h"
#include "server/vo/system_vo.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr int64_t END_AT_IS_EMPTY = 0;
constexpr int ANNOUNCEMENT_ID_IS_EMPTY = 0;
// Indexed by DayOfWeek, so Sunday must stay first: 0 gives Sunday and 3 Wednesday. An index past 6
// makes at() throw.
constexpr std::array WEEKDAY_CODES{"maintenance_popup/sunday",   "maintenance_popup/monday",
                                   "maintenance_popup/tuesday",  "maintenance_popup/wednesday",
                                   "maintenance_popup/thursday", "maintenance_popup/friday",
                                   "maintenance_popup/saturday"};

std::string Weekday(const DateTime& date) { return "(" + GetText(WEEKDAY_CODES.at(date.DayOfWeek())) + ")"; }

std::string ShortTime(const DateTime& date) { return date.ToString("H:mm"); }

std::string PeriodText(const MaintenanceVO& vo) {
  const DateTime start = UnixTime::FromUnixTime(vo.start_at);
  const DateTime end = UnixTime::FromUnixTime(vo.end_at);
  // The localized text receives eight values in this order: month, day, weekday and time of the
  // start, then the same of the end.
  return GetText("maintenance_popup/date", start.Month(), start.Day(), Weekday(start), ShortTime(start), end.Month(),
                 end.Day(), Weekday(end), ShortTime(end));
}

std::string ExtensionText(const MaintenanceVO& vo) {
  const DateTime end = UnixTime::FromUnixTime(vo.extend_at);
  return GetText("maintenance_popup/extend_date", end.Month(), end.Day(), Weekday(end), ShortTime(end));
}

}  // namespace

DESCRIBE(MaintenancePopup) {
  REQUIRED_FIELDS(m_dateText, m_extendText, m_messageText, m_showInfoButton, m_closeButton, m_popup, m_dayInfoGroup,
                  m_extendInfoGroup, m_scrollRect2);
}

void MaintenancePopup::SetVO(const MaintenanceVO& vo) {
  const bool hasPeriod = vo.end_at != END_AT_IS_EMPTY;
  // An extension counts only beside a period: with end_at 0, both groups stay hidden whatever
  // extend_at holds.
  const bool isExtended = hasPeriod && vo.extend_at > 0;
  m_dayInfoGroup->SetActive(hasPeriod);
  m_dateText->SetText(hasPeriod ? PeriodText(vo) : "");
  m_extendInfoGroup->SetActive(isExtended);
  m_extendText->SetText(isExtended ? ExtensionText(vo) : "");
  m_messageText->SetText(vo.message);
  m_showInfoButton->SetActive(vo.announcement_id != ANNOUNCEMENT_ID_IS_EMPTY);
}

// The pop-up's object may be this one, and inactive.
void MaintenancePopup::Show() { StartGlobalTask(ShowWhenLaidOut()); }

Task MaintenancePopup::ShowWhenLaidOut() {
  co_await NextFrame{};
  m_popup->SetActive(true);
  // Scrolled before the opening starts, so that it does not grow open part-way down the text;
  // ResetPosition follows when the opening has ended.
  m_scrollRect2->SetVerticalNormalizedPosition(1);
  m_popup->onOpen(Bind(m_scrollRect2, &ScrollRect2Button::ResetPosition));
}

void MaintenancePopup::Hide() {
  // Showing the notice again before the closing ends replaces this callback, so the pop-up stays
  // active.
  m_popup->onClose(Bind(this, [this] { m_popup->SetActive(false); }));
}

void MaintenancePopup::SetShowInfoCallback(Action<> callback) { m_showInfoButton->OnClick().Add(std::move(callback)); }

void MaintenancePopup::SetCloseCallback(Action<> callback) { m_closeButton->OnClick().Add(std::move(callback)); }

}  // namespace tunora
