/*
 * Shows the player's own profile and runs its edits. Setup stores the profile and card, fills the
 * texts and creates the figure; SetupSync then builds the card thumbnail from that stored card, so
 * it must come second. Name and comment changes are sent from here and reach the local user data
 * once the server accepts them. Card, decoration and costume choices leave as view events for the
 * scene. One busy flag, m_IsRequesting, is shared by the text requests and the loading of costume
 * icons, so they can't overlap.
 */
#include "screens/player/profile/edit_profile_page.h"

#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/profile_card_dto.h"
#include "records/profile/profile_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/player/profile/change_user_info_dialog.h"
#include "screens/player/profile/decoration_frame.h"
#include "screens/player/profile/edit_profile_events.h"
#include "screens/player/profile/select_costume.h"

namespace tunora {
namespace {

constexpr float CHIBI_SCALE = 0.85F;  // a factor
constexpr char CHIBI_ANIMATOR[] = "EventSpecialCharacterDetail";
constexpr char CHIBI_DEFAULT_MOTION[] = "M_H4001_00_00_L_loop";

}  // namespace

const std::vector<std::string> EditProfilePage::AnimationNames{"IDLE"};
const std::vector<std::string> EditProfilePage::BaseMotionCodes{"IDLE_0001_R_START_R_LOOP_R_END"};

// m_EditProfileButtonText is the one widget listed among the plain fields, and Setup tests it
// before use. The other widgets that Setup fills are listed as required and used without a test.
DESCRIBE(EditProfilePage) {
  FIELDS(m_ChangeNameButtonWord, m_SelectCardButtonWord, m_EditProfileButtonWord, m_RankLabelWord,
         m_DecorationLabelWord, m_EditProfileButtonText);
  REQUIRED_FIELDS(m_ChangeNameButtonText, m_SelectCardButtonText, m_DecorationLabeText, m_RankText, m_UserNameText,
                  m_ProfileText, m_Slide, m_ChibiCanvasSlide, m_DecorationFrame, m_ChangeUserNameDialog,
                  m_ChangeCommentDialog, m_ErrorDialog, m_ErrorDialogMessage, m_SelectCostume, m_cardObj, m_chibiChara,
                  m_buttonStatus);
  ACTIONS(OnSelectCard, OnChangeName, OnChangeComment, OnSelectCostume, ChangeFrame);
}

void EditProfilePage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(ChangeUserNameDialog::EVENT_CHANGEUSERNAMEDIALOG_UPDATE, &EditProfilePage::OnUpdateName);
  AddViewEventHandler(ChangeCommentDialog::EVENT_CHANGECOMMENTDIALOG_UPDATE, &EditProfilePage::OnUpdateComment);
  AddViewEventHandler(DecorationFrameEvent::EVENT_DECORATIONFRAME_CLICK,
                      [this](const Shared<DecorationFrameEvent::Param>& param) {
                        PlaySe(SE::COM_OK);
                        DispatchViewEvent(EditProfilePageEvent::EVENT_EDITPROFILEPAGE_SELECTDECORATION, param);
                      });
  // The costume is set on the page's own card object before the event goes out, so handlers
  // receive the card already in its new costume.
  AddViewEventHandler(SelectCostumeEvent::EVENT_SELECTCOSTUME_DECIDE, [this](const Shared<CostumeMasterDTO>& costume) {
    m_ProfileCardDTO->SetCostumeMaster(costume);
    DispatchViewEvent(EditProfilePageEvent::EVENT_EDITPROFILEPAGE_DECIDE_COSTUME, m_ProfileCardDTO);
  });
  AddViewEventHandler(SelectCostumeEvent::EVENT_CHIBICHARA_SHOWSTATE, &EditProfilePage::SetChibiShowState);
}

void EditProfilePage::Setup(Shared<ProfileDTO> profile, Shared<ProfileCardDTO> profileCard,
                            Ref<UIIconBuilder> iconBuilder) {
  m_Profile = std::move(profile);
  m_ProfileCardDTO = std::move(profileCard);
  m_ChangeNameButtonText->SetText(m_ChangeNameButtonWord);
  m_SelectCardButtonText->SetText(m_SelectCardButtonWord);
  if (m_EditProfileButtonText) m_EditProfileButtonText->SetText(m_EditProfileButtonWord);
  m_DecorationLabeText->SetText(m_DecorationLabelWord);
  UpdateInfo(*GetProxy<UserProxy>().LoginInfo()->User());

  // Starts in the card view, whatever was shown before: frame on, first status object on, figure
  // hidden. ChangeFrame flips these together, so the starting values must agree with each other.
  // m_buttonStatus needs at least two entries, since at() throws on a shorter list.
  m_isShowFrame = true;
  m_buttonStatus.at(0)->SetActive(true);
  m_buttonStatus.at(1)->SetActive(false);
  m_chibiChara->SetActive(false);
  PrepareChibi(m_ProfileCardDTO->CardMaster()->CharacterMaster()->Code(), CHIBI_SCALE, CHIBI_ANIMATOR, AnimationNames,
               BaseMotionCodes, CHIBI_DEFAULT_MOTION);
  UpdateChibi();
  m_DecorationFrame->Setup(m_Profile->Decorations(), iconBuilder);
  DispatchViewEvent(EditProfilePageEvent::EVENT_EDITPROFILEPAGE_PAGEREADY);
}

// Clears the holder first, so a repeated call leaves one thumbnail and not a stack of them. The
// new thumbnail is kept in m_sceneCardThumbnail for ChangeFrame.
Task EditProfilePage::SetupSync(Ref<UIIconBuilder> iconBuilder) {
  m_cardObj->DestroyChildren();
  const Shared<CardDTO>& card = m_ProfileCardDTO->Card();
  m_sceneCardThumbnail = iconBuilder->CreateCardThumbnailM(m_cardObj, card->CardMaster(),
                                                           m_ProfileCardDTO->IsProfileAwake(), card->LimitBreak());
  co_await m_sceneCardThumbnail->PicturesShown();
}

void EditProfilePage::SlideIn() {
  m_Slide->onRightIn();
  m_ChibiCanvasSlide->onRightIn();
}

void EditProfilePage::SlideOut() {
  m_Slide->onRightOut();
  m_ChibiCanvasSlide->onRightOut();
}

void EditProfilePage::UpdateInfo(const UserDTO& user) {
  m_RankText->SetText(m_RankLabelWord + " " + std::to_string(user.Rank()));
  m_UserNameText->SetText(user.Name());
  m_ProfileText->SetText(user.Comment());
}

// A card without a costume passes a null costume detail to CreateChibi.
void EditProfilePage::UpdateChibi() {
  const Shared<CostumeMasterDTO> costume = m_ProfileCardDTO->CostumeMaster();
  CreateChibi(m_ProfileCardDTO->CardMaster()->CharacterMaster(), costume ? costume->CostumeDetailMaster() : nullptr);
}

// Swaps the card and rebuilds the figure. The thumbnail is not touched here; SetupSync builds that
// from the stored card.
void EditProfilePage::UpdateProfileCard(Shared<ProfileCardDTO> card) {
  m_ProfileCardDTO = std::move(card);
  UpdateChibi();
}

void EditProfilePage::SetChibiShowState(bool isShown) { SetShawStatus(isShown); }

void EditProfilePage::OnSelectCard() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EditProfilePageEvent::EVENT_EDITPROFILEPAGE_SELECTCARD);
}

void EditProfilePage::OnChangeName() {
  PlaySe(SE::COM_OK_S);
  m_ChangeUserNameDialog->Open(GetProxy<UserProxy>().LoginInfo()->User()->Name());
}

void EditProfilePage::OnChangeComment() {
  PlaySe(SE::COM_OK_S);
  m_ChangeCommentDialog->Open(GetProxy<UserProxy>().LoginInfo()->User()->Comment());
}

// The request carries both texts, so the unchanged comment goes along with the new name.
// OnUpdateComment does the same the other way round. An update that comes during another request
// is dropped.
void EditProfilePage::OnUpdateName(std::string name) {
  if (m_IsRequesting) return;
  StartTask(
      RequestUserStatus(std::move(name), GetProxy<UserProxy>().LoginInfo()->User()->Comment(), m_ChangeUserNameDialog));
}

void EditProfilePage::OnUpdateComment(std::string comment) {
  if (m_IsRequesting) return;
  StartTask(
      RequestUserStatus(GetProxy<UserProxy>().LoginInfo()->User()->Name(), std::move(comment), m_ChangeCommentDialog));
}

// The answer has three cases. No value ends the task with the dialog still open and nothing
// changed; a non-empty text is shown in the error dialog; an empty text means success. Name and
// comment are taken by value because they are needed again after the wait.
Task EditProfilePage::RequestUserStatus(std::string name, std::string comment, Ref<BaseDialog> dialog) {
  m_IsRequesting = true;
  const LoadingViewHold loading = HoldLoadingView();
  const auto refusal = co_await GetProxy<UserProxy>().RequestUserStatus(name, comment);
  // Cleared right after the wait and before the branches, so no early return can leave the page
  // busy.
  m_IsRequesting = false;
  if (!refusal) co_return;
  if (!refusal->empty()) {
    m_ErrorDialogMessage->SetText(*refusal);
    m_ErrorDialog->SetCancelCallback(Bind(m_ErrorDialog, [dialog = m_ErrorDialog] { dialog->CloseAndHide(); }));
    m_ErrorDialog->ShowAndOpen();
    co_return;
  }
  // The user is fetched after the answer, not held across the wait. Local data changes only on
  // this path, so a refused name never shows on the page.
  UserDTO& user = *GetProxy<UserProxy>().LoginInfo()->User();
  user.UpdateUserName(name);
  user.UpdateUserComment(comment);
  UpdateInfo(user);
  if (dialog) dialog->CloseAndHide();
}

// The flag covers the time while icons load and IsOpen the time after that, so repeated taps open
// one picker.
void EditProfilePage::OnSelectCostume() {
  if (m_IsRequesting || m_SelectCostume->IsOpen()) return;
  StartTask(OpenCostumeDialog());
}

Task EditProfilePage::OpenCostumeDialog() {
  m_IsRequesting = true;
  const LoadingViewHold loading = HoldLoadingView();
  const Shared<CardDTO>& card = m_ProfileCardDTO->Card();
  // Gathers the icon packs of the default costume, the card's current one and all the costumes
  // listed for the character. They are loaded before the picker opens; the first two may be null
  // and are then skipped.
  PackPaths packs;
  if (const auto& costume = card->DefaultChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
  if (const auto costume = card->ChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
  for (const auto& costume : GetProxy<CostumeProxy>().GetChibicharaCostumes(card->CharacterMaster()->Code()))
    packs.push_back(costume->IconAssetBundlelName());
  co_await RequestPreload(packs);
  m_IsRequesting = false;
  m_SelectCostume->Open(m_ProfileCardDTO, GetProxy<UserProxy>().LoginInfo(), IconBuilder(), m_buildFigure);
}

// Switches between the card with its frame and the figure. From the starting state the first call
// hides the frame and shows the figure. The thumbnail is null until SetupSync has run.
void EditProfilePage::ChangeFrame() {
  m_isShowFrame = !m_isShowFrame;
  m_buttonStatus.at(0)->SetActive(m_isShowFrame);
  if (m_sceneCardThumbnail) m_sceneCardThumbnail->ChangeFrame(m_isShowFrame);
  m_buttonStatus.at(1)->SetActive(!m_isShowFrame);
  m_chibiChara->SetActive(!m_isShowFrame);
}

}  // namespace tunora
