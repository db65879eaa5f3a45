/*
 * Fills a player's profile page and runs the friend dialog opened from it. Setup spreads one
 * ShowProfileDTO over the texts, buttons, decorations and figure; SetupSync must follow it, since
 * it reads the card and profile that Setup stored. A friend button opens ProfileFriendDialog,
 * which sends the request and, once the player has read the result, dispatches a view event. The
 * page's handlers turn that event into a new status on the profile they share and redraw the
 * buttons, so nothing is fetched again.
 */
#include "screens/player/profile/profile_page.h"

#include <cmath>
#include "scenes/view/asset_answer.h"

#include "engine/assets/prefab.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/friend/friend_proxy.h"
#include "proxies/profile/profile_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/friend/friend_dto.h"
#include "records/friend/show_profile_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/widgets/button_helpers.h"
#include "screens/player/profile/decoration_frame.h"

namespace tunora {
namespace {

constexpr float CHIBI_SCALE = 0.85F;  // a factor
constexpr char CHIBI_ANIMATOR[] = "EventSpecialCharacterDetail";
constexpr char CHIBI_DEFAULT_MOTION[] = "M_H4001_00_00_L_loop";
constexpr int64_t ONLINE_MINUTES = 10;

// Picks the text for a dialog type by its place in the enum: FRIEND_RELEASE is 0, REQUEST 1,
// REQUEST_NO 2. A list of two entries therefore gives REQUEST_NO an empty text instead of reading
// past the end. The fallback is static because the function returns a reference, which must
// outlive the call.
const std::string& At(const std::vector<std::string>& texts, ProfileFriendDialog::TYPE type) {
  static const std::string none;
  const auto index = static_cast<size_t>(type);
  return index < texts.size() ? texts[index] : none;
}

/// The request that the dialog's yes sends.
Answer<FriendProxy::Change> Ask(FriendProxy& friends, ProfileFriendDialog::TYPE type, const std::string& code) {
  using TYPE = ProfileFriendDialog::TYPE;
  // REQUEST_NO leaves the switch and reaches the delete below it, so withdrawing a request is also
  // what a value outside the enum would do, and the function returns on every path.
  switch (type) {
    case TYPE::FRIEND_RELEASE: return friends.RequestFriendRelease(code);
    case TYPE::REQUEST: return friends.RequestFriendSend(code);
    case TYPE::REQUEST_NO: break;
  }
  return friends.RequestFriendDelete(code);
}

}  // namespace

const std::vector<std::string> ProfilePage::AnimationNames{"IDLE"};
const std::vector<std::string> ProfilePage::BaseMotionCodes{"IDLE_0001_R_START_R_LOOP_R_END"};

DESCRIBE(ProfileFriendDialog) {
  DescribeFriendAsking<Self>(type);
  ACTIONS(onOk, onCancel);
}

DESCRIBE(ProfilePage) {
  FIELDS(m_RequestFriendButtonWord, m_CancelRequestButtonWord, m_RemoveFriendButtonWord, m_VisitMySpaceButtonWord,
         m_RankLabelWord, m_LastLoginLabelWord, m_DecorationLabelWord);
  REQUIRED_FIELDS(m_DecorationDetailDialogPrefabPath, m_UserNameText, m_CommentText, m_RankText, m_LastLoginText,
                  m_DecorationLabelText, m_RequestFriendButton, m_CancelRequestButton, m_RemoveFriendButton,
                  m_VisitMySpaceButton, m_RequestFriendButtonText, m_CancelRequestButtonText, m_RemoveFriendButtonText,
                  m_VisitMySpaceButtonText, m_VisitMySpaceMask, m_FriendIcon, m_OtherIcon, m_CardObj, m_ChibiChara,
                  m_buttonStatus, m_Slide, m_ChibiCanvasSlide, m_DecorationFrame, m_ProfileFriendDialog);
  ACTIONS(OnRequestFriend, OnCancelRequest, OnRemoveFriend, OnVisitMySpace, ChangeFrame);
}

// Tests run from the shortest span to the longest and the first that fits wins, so each branch may
// rely on the earlier ones having failed.
std::string LastLoginTimes(const DateTime& loginTime, const DateTime& serverTime) {
  // A login later than the given server time would make the span negative, so it counts as being
  // online now.
  if (serverTime < loginTime) return LocalizationManager::GetText("common/online");
  const TimeSpan elapsed = serverTime - loginTime;
  // The limit itself is excluded: a span just short of ten minutes reads as online, and one of
  // exactly ten minutes goes on to the minutes text.
  if (elapsed.TotalSeconds() < ONLINE_MINUTES * TimeSpan::MINUTE) return LocalizationManager::GetText("common/online");
  if (elapsed.TotalSeconds() < TimeSpan::HOUR) return LocalizationManager::GetText("common/minutes", elapsed.Minutes());
  if (elapsed.TotalSeconds() < TimeSpan::DAY) return LocalizationManager::GetText("common/hours", elapsed.Hours());
  // A day with a change of clocks is an hour short or long, which the rounding takes out.
  const auto days = static_cast<int>(std::lround((serverTime.Date() - loginTime.Date()).TotalDays()));
  // Days are counted by date, not in blocks of 24 hours: a login on the 1st at 23:00 seen on the
  // 3rd at 01:00 is only 26 hours old but reads as 2 days. The limit is included, so 3 still shows
  // as a number and 4 gives the closing text.
  if (days > ProfilePage::DAYS_LIMIT) return LocalizationManager::GetText("common/after_three_days");
  return LocalizationManager::GetText("common/days", days);
}

// The same dialog instance serves every opening, so whatever an earlier opening changed has to be
// set again here. The profile must not be null.
void ProfileFriendDialog::onOpen(Shared<ShowProfileDTO> profile, TYPE type) {
  m_PopUp->onOpen();
  m_Type = type;
  m_ShowProfileDTO = std::move(profile);
  // A request that went through leaves this flag set while the dialog closes; without the reset,
  // yes and no would both be ignored at the next opening.
  m_IsSending = false;
  // Icons are added as children, so those of the previous opening must go first or they would pile
  // up.
  m_Icon->DestroyChildren();
  IconBuilder()->CreateCardM(m_Icon, m_ShowProfileDTO->IsAwake(), m_ShowProfileDTO->CardMaster(),
                             m_ShowProfileDTO->LimitBreak(), SceneCardIcon::Mode::CARD100);
  m_Decoration->DestroyChildren();
  // A profile without a decoration leaves the slot empty, the old one having just been removed.
  if (const auto decoration = m_ShowProfileDTO->DecorationMaster())
    IconBuilder()->CreateDecorationS(m_Decoration, decoration, nullptr);
  m_UserName->SetText(m_ShowProfileDTO->Name());
  m_MesText->SetText(At(m_MesList, type));
  m_TitleText->SetText(At(m_TitleMes, type));
  m_UserObject->SetActive(true);
  m_YesButton->SetCover(false);
  if (!m_YesButtonMes.empty()) m_YesButtonText->SetText(m_YesButtonMes[0]);
  if (!m_NoButtonMes.empty()) m_NoButtonText->SetText(m_NoButtonMes[0]);
}

// The stored callback is optional and is handed on through the pop-up's close. OpenFriendDialog
// sets one that deactivates the dialog.
void ProfileFriendDialog::Close() {
  m_PopUp->onClose(Bind(this, [this] {
    if (m_ClosedCallback) m_ClosedCallback();
  }));
}

void ProfileFriendDialog::onOk() {
  // A second tap while the request is on its way, or while the dialog closes, sends nothing more.
  if (m_IsSending) return;
  m_IsSending = true;
  m_YesButton->SetCover(true);
  PlaySe(SE::COM_OK);
  StartTask(Send());
}

// Sends the request, closes the question and reports the outcome. An empty answer ends the task
// before the dialog closes; an answer with an error text closes it and shows that text; only an
// answer without one leads to an event for the page.
Task ProfileFriendDialog::Send() {
  LoadingViewHold loading = HoldLoadingView();
  const auto change = co_await Ask(GetProxy<FriendProxy>(), m_Type, m_ShowProfileDTO->DisplayCode());
  if (!change) co_return;
  // Let go by hand, because the local would otherwise hold the loading view until the end of the
  // task, over the result dialog.
  loading.Release();
  // The question has been answered: it leaves as the result opens, rather than showing round the smaller result
  // dialog. The page hears of the change once the result is read.
  Close();
  // No event is dispatched on this path, so the page keeps the status and buttons it had.
  if (!change->error.empty()) {
    DialogBuilder::OpenNoTitleOkDialog(change->error);
    co_return;
  }
  DialogBuilder::OpenNoTitleOkDialog(
      At(m_DialogMes, m_Type), Bind(this, [this] {
        // The type is read when the player acknowledges the result, not when the request is sent,
        // so m_Type has to keep its value until then.
        switch (m_Type) {
          case TYPE::FRIEND_RELEASE:
            return DispatchViewEvent(ProfileFriendDialogEvent::EVENT_PROFILEFRIENFDIALOG_FRIEND_RELEASE);
          case TYPE::REQUEST: return DispatchViewEvent(ProfileFriendDialogEvent::EVENT_PROFILEFRIENFDIALOG_REQUEST);
          case TYPE::REQUEST_NO:
            return DispatchViewEvent(ProfileFriendDialogEvent::EVENT_PROFILEFRIENFDIALOG_CANCEL_REQUEST);
        }
      }));
}

void ProfileFriendDialog::onCancel() {
  // The flag blocks no as well as yes, so the question cannot be dismissed while its outcome is
  // still open.
  if (m_IsSending) return;
  PlaySe(SE::COM_CANCEL);
  Close();
}

void ProfilePage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(
      DecorationFrameEvent::EVENT_DECORATIONFRAME_SHOW, [this](const Shared<DecorationFrameEvent::ShowParam>& param) {
        // The detail dialog exists only after SetupSync has loaded it. A decoration chosen before
        // that, or after a failed load, is ignored.
        if (!param || !param->DecorationMaster || !m_DecorationDetailDialog) return;
        m_DecorationDetailDialog->SetActive(true);
        m_DecorationDetailDialog->Setup(param->DecorationMaster, IconBuilder());
        m_DecorationDetailDialog->SetCloseCallback(
            Bind(m_DecorationDetailDialog, [dialog = m_DecorationDetailDialog] { dialog->CloseAndHide(); }));
        m_DecorationDetailDialog->Open();
      });
  using namespace ProfileFriendDialogEvent;
  // Ending a friendship and withdrawing a request both lead back to NONE, which offers the request
  // button again; a request sent leads to REQUSET_GO, which offers to cancel it.
  AddViewEventHandler(EVENT_PROFILEFRIENFDIALOG_FRIEND_RELEASE,
                      [this] { SetStatus(static_cast<int>(FriendDTO::STATUS::NONE)); });
  AddViewEventHandler(EVENT_PROFILEFRIENFDIALOG_REQUEST,
                      [this] { SetStatus(static_cast<int>(FriendDTO::STATUS::REQUSET_GO)); });
  AddViewEventHandler(EVENT_PROFILEFRIENFDIALOG_CANCEL_REQUEST,
                      [this] { SetStatus(static_cast<int>(FriendDTO::STATUS::NONE)); });
}

// Writes into the shared profile object, so the friend dialog and the scene that passed the
// profile in see the new status too. Before Setup there is no profile and the call does nothing.
void ProfilePage::SetStatus(int status) {
  if (!m_ShowProfileDTO) return;
  m_ShowProfileDTO->SetStatus(static_cast<FriendDTO::STATUS>(status));
  UpdateButtons();
}

void ProfilePage::Setup(Shared<ShowProfileDTO> profile) {
  // Both values are read before the move below, which leaves the parameter empty.
  m_CardMasterDTO = profile->CardMaster();
  m_IsAwake = profile->IsAwake();
  m_ShowProfileDTO = std::move(profile);

  m_RequestFriendButtonText->SetText(m_RequestFriendButtonWord);
  m_CancelRequestButtonText->SetText(m_CancelRequestButtonWord);
  m_RemoveFriendButtonText->SetText(m_RemoveFriendButtonWord);
  m_VisitMySpaceButtonText->SetText(m_VisitMySpaceButtonWord);
  m_DecorationLabelText->SetText(m_DecorationLabelWord);

  const ShowProfileDTO& shown = *m_ShowProfileDTO;
  m_UserNameText->SetText(shown.Name());
  m_CommentText->SetText(shown.Comment());
  m_RankText->SetText(m_RankLabelWord + " " + std::to_string(shown.Rank()));
  // The age of the login is measured against the server's time rather than the device's clock.
  m_LastLoginText->SetText(m_LastLoginLabelWord + " " +
                           LastLoginTimes(shown.LoginTime(), GetProxy<ProfileProxy>().ServerTime()));
  m_DecorationFrame->Setup(shown.DecorationMasters(), IconBuilder());
  UpdateButtons();

  // The frame is shown first, and with it the card's status.
  m_isShowFrame = true;
  // Entry 0 marks the card view and entry 1 the figure view. Both are reached with at(), so a list
  // with fewer than two entries throws.
  m_buttonStatus.at(0)->SetActive(true);
  m_buttonStatus.at(1)->SetActive(false);
  m_ChibiChara->SetActive(false);

  const Shared<CharacterMasterDTO> character = m_CardMasterDTO->CharacterMaster();
  PrepareChibi(character->Code(), CHIBI_SCALE, CHIBI_ANIMATOR, AnimationNames, BaseMotionCodes, CHIBI_DEFAULT_MOTION);
  const Shared<CostumeMasterDTO>& costume = shown.CostumeMaster();
  // The costume may be missing, in which case a null detail is passed on. The card's character, in
  // contrast, is used unchecked and must exist.
  CreateChibi(character, costume ? costume->CostumeDetailMaster() : nullptr);
  SlideIn();
}

Task ProfilePage::SetupSync(Ref<UIIconBuilder> iconBuilder) {
  // Clears the thumbnail of an earlier run, since the new one is created under the same parent.
  m_CardObj->DestroyChildren();
  m_sceneCardThumbnail =
      iconBuilder->CreateCardThumbnailM(m_CardObj, m_CardMasterDTO, m_IsAwake, m_ShowProfileDTO->LimitBreak());
  co_await m_sceneCardThumbnail->PicturesShown();
  const auto dialogTemplate = AssetAnswer<Prefab>(*this, m_DecorationDetailDialogPrefabPath);
  const auto prefab = co_await dialogTemplate;
  // Two checks: the load may bring no answer, or an answer holding no prefab. Either way the page
  // stays usable without the detail dialog.
  if (!prefab || !*prefab) co_return;
  m_DecorationDetailDialog = Instantiate<DecorationDetailDialog>(*prefab, GetObject());
  m_DecorationDetailDialog->SetActive(false);
}

void ProfilePage::SlideIn() {
  m_Slide->onRightIn();
  m_ChibiCanvasSlide->onRightIn();
}

void ProfilePage::SlideOut() {
  m_Slide->onRightOut();
  m_ChibiCanvasSlide->onRightOut();
}

// Shows one of the three friend buttons according to the status, then works out whether the room
// can be visited. It reads the profile unchecked, so the profile must be stored first.
void ProfilePage::UpdateButtons() {
  using STATUS = FriendDTO::STATUS;
  const STATUS status = m_ShowProfileDTO->Status();
  switch (status) {
    case STATUS::NONE:
    // A request received from this player shows the same button as no relation at all;
    // OnRequestFriend tells the two apart when it is pressed.
    case STATUS::REQUSET_COME:
      m_RequestFriendButton->SetActive(true);
      m_CancelRequestButton->SetActive(false);
      m_RemoveFriendButton->SetActive(false);
      break;
    case STATUS::REQUSET_GO:
      m_RequestFriendButton->SetActive(false);
      m_CancelRequestButton->SetActive(true);
      m_RemoveFriendButton->SetActive(false);
      break;
    case STATUS::FRIEND:
      m_RequestFriendButton->SetActive(false);
      m_CancelRequestButton->SetActive(false);
      m_RemoveFriendButton->SetActive(true);
      break;
  }
  m_FriendIcon->SetActive(status == STATUS::FRIEND);
  m_OtherIcon->SetActive(status != STATUS::FRIEND);
  using DISCLOSURE = FriendDTO::DISCLOSURE_TYPE;
  const DISCLOSURE disclosure = m_ShowProfileDTO->DisclosureType();
  // Disclosure to friends needs the full FRIEND status: a request still on its way (REQUSET_GO)
  // keeps the room shut. Because SetStatus comes through here, ending a friendship locks such a
  // room at once.
  const bool isVisitable =
      disclosure == DISCLOSURE::ALL || (disclosure == DISCLOSURE::FRIEND && status == STATUS::FRIEND);
  m_VisitMySpaceButton->SetInteractable(isVisitable);
  m_VisitMySpaceMask->SetActive(!isVisitable);
}

void ProfilePage::OpenFriendDialog(ProfileFriendDialog::TYPE type) {
  // The callback captures this local copy, so it works on the dialog without going through the
  // page.
  const Ref<ProfileFriendDialog> dialog = m_ProfileFriendDialog;
  dialog->SetActive(true);
  dialog->SetCloasedCallback(Bind(dialog, [dialog] { dialog->SetActive(false); }));
  dialog->onOpen(m_ShowProfileDTO, type);
}

void ProfilePage::OnRequestFriend() {
  PlaySe(SE::COM_OK);
  // The other player has already asked, so a message is shown and no second request is sent in the
  // opposite direction.
  if (m_ShowProfileDTO->Status() == FriendDTO::STATUS::REQUSET_COME) {
    DialogBuilder::OpenNoTitleOkDialog(m_ShowProfileDTO->Name() +
                                       LocalizationManager::GetText("profile_page/received_request_friend"));
    return;
  }
  OpenFriendDialog(ProfileFriendDialog::TYPE::REQUEST);
}

void ProfilePage::OnCancelRequest() {
  PlaySe(SE::COM_OK);
  OpenFriendDialog(ProfileFriendDialog::TYPE::REQUEST_NO);
}

void ProfilePage::OnRemoveFriend() {
  PlaySe(SE::COM_OK);
  OpenFriendDialog(ProfileFriendDialog::TYPE::FRIEND_RELEASE);
}

void ProfilePage::OnVisitMySpace() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(ProfilePageEvent::EVENT_PROFILEPAGE_OTHERCAMP);
}

// Switches between the card with its frame and the character's figure; the two status marks and
// the figure follow the one flag, which Setup starts at true.
void ProfilePage::ChangeFrame() {
  m_isShowFrame = !m_isShowFrame;
  m_buttonStatus.at(0)->SetActive(m_isShowFrame);
  // The thumbnail is null until SetupSync has created it; an earlier press still flips the flag,
  // the marks and the figure.
  if (m_sceneCardThumbnail) m_sceneCardThumbnail->ChangeFrame(m_isShowFrame);
  m_buttonStatus.at(1)->SetActive(!m_isShowFrame);
  m_ChibiChara->SetActive(!m_isShowFrame);
}

}  // namespace tunora
