/*
 * Shows one player as a row of the friend page, with the buttons, times and balloons that suit the
 * tab. The four list setters pass through Fill, which stores the player and the current time, and
 * then write the sort text themselves. Later calls, from a change of sort or a button, work on
 * that stored player, so a setter has to run before them. The buttons send nothing: they hand the
 * player and the chosen action to the friend dialog.
 */
#include "screens/player/friend/friend_node.h"

#include "engine/format/unicode.h"
#include "engine/text/text_layout.h"
#include "foundation/localization/localization_manager.h"
#include "records/friend/friend_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/widgets/button_helpers.h"
#include "screens/player/friend/friend_dialog.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Sort = FriendSort::Sort;

constexpr int64_t TEN_MINUTES = 10 * TimeSpan::MINUTE;
constexpr int AFTER_THREE_DAYS = 3;

// Drops the time of day, so two times on the same date give the same number and consecutive dates
// differ by 1.
int64_t DayNumber(const DateTime& time) {
  return DateTime::Utc(time.Year(), time.Month(), time.Day()).UnixSeconds() / TimeSpan::DAY;
}

const std::string& At(const std::vector<std::string>& texts, size_t index) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string NONE;
  return index < texts.size() ? texts[index] : NONE;
}

}  // namespace

// Counts changes of date, not spans of 24 hours: from 23:50 to 00:10 the next day is 1. The result
// is negative if the time lies on a later date than now.
int FriendTimeText::CalendarDays(const DateTime& time, const DateTime& now) {
  return static_cast<int>(DayNumber(now) - DayNumber(time));
}

// A login time ahead of now counts as online. Units are rounded down, so 90 minutes read as 1
// hour. After a full day the count goes by date: from Monday 23:00 to Wednesday 00:00 is 25 hours
// but 2 days.
std::string FriendTimeText::LoginTime(const DateTime& time, const DateTime& now) {
  if (time > now) return GetText("common/online");
  const int64_t seconds = (now - time).TotalSeconds();
  if (seconds < TEN_MINUTES) return GetText("common/online");
  if (seconds < TimeSpan::HOUR) return GetText("common/minutes", seconds / TimeSpan::MINUTE);
  if (seconds < TimeSpan::DAY) return GetText("common/hours", seconds / TimeSpan::HOUR);
  const int days = CalendarDays(time, now);
  // Exactly 3 days still shows the number; the general text begins at 4.
  return days > AFTER_THREE_DAYS ? GetText("common/after_three_days") : GetText("common/days", days);
}

// Goes by date alone, without hours: something from 23:50 yesterday is already 1 day old at 00:10.
// Times ahead of now read as today.
std::string FriendTimeText::FriendTime(const DateTime& time, const DateTime& now) {
  const int days = CalendarDays(time, now);
  return time > now || days < 1 ? GetText("common/today") : GetText("common/days", days);
}

DESCRIBE(FriendNode) {
  REQUIRED_FIELDS(m_SortMes, m_SearchErrMes, m_Icon, m_Decoration, m_UserName, m_SortText, m_RankText, m_Comment,
                  m_FriendReleaseButton, m_ApprovalButton, m_RequestButton, m_SearchButton, m_ApprovalRequsetTime,
                  m_RequsetTime, m_SearchErrText, m_SearchButtonCover, m_FriendBalloon, m_NoFriendBalloon);
  FIELDS(m_RequestMes, m_FriendDialog);
  ACTIONS(onFriendRelease, onApprovalRelease, onApprovalOk, onRequestRelease, onRequest);
}

// m_SortMes is indexed by the Sort value, so its texts must follow that order; a missing one
// leaves the time without a prefix.
std::string FriendNode::DispLoginTime(const DateTime& time, const DateTime& now, Sort sort) const {
  return At(m_SortMes, static_cast<size_t>(sort)) + FriendTimeText::LoginTime(time, now);
}

std::string FriendNode::DispFriendTime(const DateTime& time, const DateTime& now, Sort sort) const {
  return At(m_SortMes, static_cast<size_t>(sort)) + FriendTimeText::FriendTime(time, now);
}

std::string FriendNode::DispRequestTime(const DateTime& time, const DateTime& now) const {
  return m_RequestMes + FriendTimeText::FriendTime(time, now);
}

// Only the FRIEND sort shows how long the friendship has lasted; the others show the last login,
// told apart by their prefix.
std::string FriendNode::SortText(Sort sort) const {
  if (sort == Sort::FRIEND) return DispFriendTime(m_FriendDTOData->FriendTime(), m_NowTime, sort);
  return DispLoginTime(m_FriendDTOData->LoginTime(), m_NowTime, sort);
}

// Uses the time stored by Fill, so the ages do not move on until the row is filled again. Sorts
// outside the range and rows without a player keep their text.
void FriendNode::SortTextChange(Sort sort) {
  if (sort < Sort::LOGIN || sort > Sort::APPROVAL || !m_FriendDTOData) return;
  m_SortText->SetText(SortText(sort));
}

// Line breaks go first, so that the comment is measured as a single line. The cut is made on
// decoded letters, as cutting bytes could split a UTF-8 character: of 30 letters with 20 fitting,
// the first 20 remain, followed by the dots.
void FriendNode::SetCommet(Text& text, const std::string& value) {
  std::string line = value;
  std::erase(line, '\r');
  std::erase(line, '\n');
  const int visible = text.LayoutOf(line).fittingLetters;
  const std::u32string letters = DecodeUtf8(line);
  if (visible < static_cast<int>(letters.size())) line = EncodeUtf8(letters.substr(0, visible)) + "...";
  text.SetText(line);
}

// Clears the old icons first, because a search row is filled again after a request and would
// otherwise hold two of each.
void FriendNode::CreateIcon(const FriendDTO& dto) {
  m_Icon->DestroyChildren();
  m_SceneCardIconData = IconBuilder()->CreateCardMCache(m_Icon, dto.IsAwake(), dto.CardMaster(), dto.LimitBreak());
  if (m_SceneCardIconData) m_SceneCardIconData->SetOnClick(Bind(this, &FriendNode::onProfile));
  m_Decoration->DestroyChildren();
  m_DecorationIconData = IconBuilder()->CreateDecorationSCache(m_Decoration, dto.DecorationMaster(), AssetsBinder());
}

void FriendNode::Fill(Shared<FriendDTO> dto, const DateTime& now, Form form) {
  // Must come before the move below, which leaves dto empty.
  CreateIcon(*dto);
  m_FriendDTOData = std::move(dto);
  m_NowTime = now;
  const FriendDTO& player = *m_FriendDTOData;
  m_UserName->SetText(player.Name());
  m_RankText->SetText(std::to_string(player.Rank()));
  SetCommet(*m_Comment, player.Comment());

  // The form switches on one button group and hides the other three, so a row that is filled again
  // keeps nothing of its former form.
  m_FriendReleaseButton->SetActive(form == Form::FRIEND);
  m_ApprovalButton->SetActive(form == Form::APPROVAL);
  m_RequestButton->SetActive(form == Form::REQUEST);
  m_SearchButton->SetActive(form == Form::SEARCH);
  m_ApprovalRequsetTime->SetActive(form == Form::APPROVAL);
  m_RequsetTime->SetActive(form == Form::REQUEST);
  if (form == Form::APPROVAL) m_ApprovalRequsetTime->SetText(DispRequestTime(player.RequestTime(), now));
  if (form == Form::REQUEST) m_RequsetTime->SetText(DispRequestTime(player.RequestTime(), now));

  // In the friend list friendship is given; in a search it depends on the player's status. The
  // received and sent requests always count as not yet friends.
  const bool isFriend = form == Form::FRIEND || (form == Form::SEARCH && player.Status() == FriendDTO::STATUS::FRIEND);
  m_FriendBalloon->SetActive(isFriend);
  m_NoFriendBalloon->SetActive(!isFriend);
  m_SearchErrText->SetActive(form == Form::SEARCH && player.Status() != FriendDTO::STATUS::NONE);
  if (form == Form::SEARCH) {
    // Any status but NONE bars a new request: the button is covered and the reason shown, taken
    // from m_SearchErrMes by the status value.
    m_SearchButtonCover->SetCover(player.Status() != FriendDTO::STATUS::NONE);
    m_SearchErrText->SetText(At(m_SearchErrMes, static_cast<size_t>(player.Status())));
  }
}

void FriendNode::SetFriendList(Shared<FriendDTO> dto, const DateTime& now, Sort sort) {
  Fill(std::move(dto), now, Form::FRIEND);
  m_SortText->SetText(SortText(sort));
}

void FriendNode::SetApprovalList(Shared<FriendDTO> dto, const DateTime& now, Sort sort) {
  Fill(std::move(dto), now, Form::APPROVAL);
  m_SortText->SetText(SortText(sort));
}

void FriendNode::SetRequestList(Shared<FriendDTO> dto, const DateTime& now, Sort sort) {
  Fill(std::move(dto), now, Form::REQUEST);
  m_SortText->SetText(SortText(sort));
}

// Search results have no sort, so the last login is shown. It is read from the stored player,
// since dto has been moved away.
void FriendNode::SetSearchList(Shared<FriendDTO> dto, const DateTime& now) {
  Fill(std::move(dto), now, Form::SEARCH);
  m_SortText->SetText(DispLoginTime(m_FriendDTOData->LoginTime(), now, Sort::LOGIN));
}

void FriendNode::onFriendRelease() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onOpen(m_FriendDTOData, FriendDialog::TYPE::FRIEND_RELEASE);
}

void FriendNode::onApprovalRelease() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onOpen(m_FriendDTOData, FriendDialog::TYPE::APPROVAL_NO);
}

void FriendNode::onApprovalOk() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onOpen(m_FriendDTOData, FriendDialog::TYPE::APPROVAL_OK);
}

void FriendNode::onRequestRelease() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onOpen(m_FriendDTOData, FriendDialog::TYPE::REQUEST_NO);
}

// Once the request has been sent, the dialog's event makes the page fill this row again with the
// new status.
void FriendNode::onRequest() {
  PlaySe(SE::COM_OK_S);
  m_FriendDialog->onOpen(m_FriendDTOData, FriendDialog::TYPE::REQUEST);
}

void FriendNode::onProfile() { DispatchViewEvent(FRIEND_NODE_PROFILE, m_FriendDTOData); }

}  // namespace tunora
