/*
 * Runs the profile editor scene, which moves between an edit page, a card list and a decoration
 * page. Prepare loads the profile, the card entries and their assets; OnStart then connects the
 * page events and opens the edit page. Moving on means sliding the old page out, animating the
 * header away and starting PageTask for the next one, with a save through ProfileProxy first where
 * something was chosen. Two flags guard this: m_IsBack covers leaving a page, m_IsChangingPage
 * covers building one, and the back and page-select handlers act only when both are clear.
 */
#include "screens/player/profile/edit_profile.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/utils/orvex_utils.h"
#include "proxies/profile/profile_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/profile/profile_card_dto.h"
#include "records/profile/profile_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "screens/player/profile/decoration_frame.h"
#include "screens/player/profile/decoration_page.h"
#include "screens/player/profile/edit_profile_card_list.h"
#include "screens/player/profile/edit_profile_events.h"
#include "screens/player/profile/edit_profile_page.h"

namespace tunora {

DESCRIBE(EditProfile) { REQUIRED_FIELDS(m_AwakedCardMarkPrefab); }

Task EditProfile::Prepare() {
  // This setting outlasts the scene, so it has to stay paired with the reset in SceneOut.
  OrvexUtils::SetDragThreshold(OrvexUtils::DRAG_THRESHOLD_LONG);
  // Being a local of the coroutine, the hold lasts across the awaits below and ends on either
  // return, including the early one.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();

  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  const auto profile = co_await profiles.RequestUserProfile();
  // Without a profile the remaining loading is skipped and m_Profile stays unset; OnStart checks
  // for that before connecting handlers or opening a page.
  if (!profile) co_return;
  m_Profile = *profile;

  profiles.CreateAllProfileCard(*GetProxy<UserProxy>().LoginInfo());
  const ProfileCardInfoDTO& shown = *m_Profile->CardInfo();
  for (const Shared<ProfileCardDTO>& card : profiles.ProfileCards()) {
    // The ID alone does not settle the match. If the profile shows card 7 awake, an entry for card
    // 7 that is not awake is passed over.
    if (card->Card()->ID() != shown.CardId() || card->IsProfileAwake() != shown.IsAwake()) continue;
    // Saving a card reads the costume from its entry, so the profile's current costume has to be
    // put there first.
    card->SetCostumeMaster(shown.CostumeMaster());
    profiles.SetSelectProfileCard(card);
    break;
  }
  // A card that is no longer owned shows the first of the list instead.
  if (!profiles.SelectProfileCard() && !profiles.ProfileCards().empty())
    profiles.SetSelectProfileCard(profiles.ProfileCards().front());

  PackPaths packs;
  for (const Shared<ProfileCardDTO>& card : profiles.ProfileCards()) {
    // An awake entry adds no paths. An entry that is not awake adds the normal bundle, plus the
    // awake one if its master names it, so at most two.
    if (card->IsProfileAwake()) continue;
    const Shared<CardMasterDTO> master = card->CardMaster();
    packs.push_back(master->AssetBundleNormalName());
    if (master->HasAwakeFileName()) packs.push_back(master->AssetBundleAwakeName());
  }
  for (const auto& decoration : profiles.DecorationMasters()) packs.push_back(decoration->AssetBundleName());
  co_await RequestPreload(packs);
}

void EditProfile::OnStart() {
  Super::OnStart();
  if (!m_Profile) return;
  using namespace EditProfilePageEvent;
  using namespace EditProfileCardListPageEvent;
  AddViewEventHandler(EVENT_EDITPROFILEPAGE_SELECTDECORATION, &EditProfile::OnSelectDecoration);
  AddViewEventHandler(DecorationPageEvent::EVENT_DECORATIONPAGE_UPDATE,
                      [this](const Shared<DecorationPageEvent::Param>& param) {
                        // Copies the slots into a vector of its own, so the save does not depend
                        // on the event's parameter staying alive while the request runs.
                        StartTask(UpdateDecorations({param->Decorations.begin(), param->Decorations.end()}));
                      });
  AddViewEventHandler(DecorationPageEvent::EVENT_DECORATIONPAGE_CANCEL, [this] { OnBack(); });
  AddViewEventHandler(EVENT_EDITPROFILEPAGE_SELECTCARD, [this] { OnSelectCard(); });
  AddViewEventHandler(EVENT_EDITPROFILECARDLISTPAGE_CARDCLICK, &EditProfile::OnCardListCardClick);
  AddViewEventHandler(EVENT_EDITPROFILEPAGE_DECIDE_COSTUME, &EditProfile::OnDecideCostume);
  AddViewEventHandler(EVENT_EDITPROFILECARDLISTPAGE_PAGEREADY,
                      [this] { ShowHeaderOf(LocalizationManager::GetText("edit_profile/select_scene_card")); });
  AddViewEventHandler(EVENT_EDITPROFILEPAGE_PAGEREADY,
                      [this] { ShowHeaderOf(LocalizationManager::GetText("common/profile")); });
  AddViewEventHandler(DecorationPageEvent::EVENT_DECORATIONPAGE_PAGEREADY,
                      [this] { ShowHeaderOf(LocalizationManager::GetText("edit_profile/decoration_list")); });
  StartPageTask(Page::Edit);
}

void EditProfile::SceneIn() {
  Super::SceneIn();
  ShowBg();
}

void EditProfile::SceneOut() {
  Super::SceneOut();
  GetProxy<ProfileProxy>().CleanUp();
  // However the editor is left, the next scene drags as usual.
  OrvexUtils::SetDragThreshold(OrvexUtils::DRAG_THRESHOLD_NORMAL);
}

void EditProfile::ShowHeaderOf(const std::string& title) {
  Header()->SetLayoutPatternA(title, true, Bind(this, &EditProfile::OnBack), [] {});
}

void EditProfile::StartPageTask(Page page, int decorationSlot) { StartTask(PageTask(page, decorationSlot)); }

Task EditProfile::PageTask(Page page, int decorationSlot) {
  // Set before the first wait and cleared at the very end, so back and page selection are ignored
  // for the whole build.
  m_IsChangingPage = true;
  const LoadingViewHold loading = HoldLoadingView();
  while (IsLoadingChibiChara()) co_await NextFrame{};
  // All three are cleared before one is set again, because OnBack works out the current page from
  // which reference is set.
  m_EditProfilePage = nullptr;
  m_CardListPage = nullptr;
  m_DecorationPage = nullptr;
  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  switch (page) {
    case Page::Edit: {
      const Ref<EditProfilePage> edit = co_await RequestChangePage<EditProfilePage>(EditProfilePrefabName, true);
      m_EditProfilePage = edit;
      edit->SetFigureBuild(FigureBuild());
      edit->SetActive(true);
      edit->Setup(m_Profile, profiles.SelectProfileCard(), IconBuilder());
      edit->SlideIn();
      co_await edit->SetupSync(IconBuilder());
      break;
    }
    case Page::CardList: {
      // Built on the first visit to the list. The component sits on the scene's owner, not on the
      // page, so later visits reuse the same icons.
      if (!m_IconManager) {
        m_IconManager = Owner().AddComponent<EditProfileIconManager>();
        m_IconManager->CreateCardIcons(IconBuilder(), GetObject(), profiles.ProfileCards(), AssetsBinder(),
                                       m_AwakedCardMarkPrefab);
      }
      const Ref<EditProfileCardListPage> list =
          co_await RequestChangePage<EditProfileCardListPage>(CardListPagePrefabName, true);
      m_CardListPage = list;
      list->SetActive(true);
      list->Setup(m_IconManager, FigureBuild());
      list->SlideIn();
      break;
    }
    case Page::Decoration: {
      if (!m_DecorationIconManager) {
        m_DecorationIconManager = Owner().AddComponent<DecorationIconManager>();
        m_DecorationIconManager->CreateDecorationIcons(IconBuilder(), GetObject(), profiles.DecorationMasters(),
                                                       AssetsBinder());
      }
      const Ref<DecorationPage> decorations =
          co_await RequestChangePage<DecorationPage>(DecorationPagePrefabName, true);
      m_DecorationPage = decorations;
      decorations->SetActive(true);
      decorations->Setup(m_Profile, decorationSlot, m_DecorationIconManager);
      // Finished before the slide in, unlike the edit page, which starts sliding and completes its
      // SetupSync meanwhile.
      co_await decorations->SetupSync();
      decorations->SlideIn();
      break;
    }
  }
  UpdateHeader();
  m_IsChangingPage = false;
}

void EditProfile::OnSelectCard() {
  if (m_IsBack || m_IsChangingPage || !m_EditProfilePage) return;
  m_IsBack = true;
  m_EditProfilePage->SlideOut();
  Header()->OnOutAnimation(Bind(this, [this] {
    // m_IsBack covers the header's exit; from the next call on, m_IsChangingPage does the
    // guarding.
    m_IsBack = false;
    StartPageTask(Page::CardList);
  }));
}

void EditProfile::OnSelectDecoration(const Shared<DecorationFrameEvent::Param>& param) {
  if (m_IsBack || m_IsChangingPage || !m_EditProfilePage) return;
  m_IsBack = true;
  m_EditProfilePage->SlideOut();
  // A click that carries no parameter opens the page on slot 0.
  const int slot = param ? param->Index : 0;
  Header()->OnOutAnimation(Bind(this, [this, slot] {
    m_IsBack = false;
    StartPageTask(Page::Decoration, slot);
  }));
}

void EditProfile::OnBack() {
  if (m_IsBack || m_IsChangingPage) return;
  // Set ahead of the branches, so each way out must either clear it again or leave the scene.
  m_IsBack = true;
  if (m_CardListPage) return BackFromCardList();
  if (m_DecorationPage) {
    if (!m_DecorationPage->IsUpdateDecorations()) return BackFromDecorationPage();
    const Ref<DecorationPage> page = m_DecorationPage;
    // m_IsBack stays set while the question is open. Yes has the page decide, which leads on to
    // UpdateDecorations; no goes back without saving.
    DialogBuilder::OpenNoTitleYesNoDialog(
        LocalizationManager::GetText("edit_profile/update_decoration"), LocalizationManager::GetText("common/yes"),
        LocalizationManager::GetText("common/no"), Bind(page, [page] { page->OnDecide(false); }),
        Bind(this, &EditProfile::BackFromDecorationPage));
    return;
  }
  // With neither sub-page open, back leaves the scene. m_IsBack is not cleared here, so further
  // back presses do nothing during the fade.
  if (m_EditProfilePage) m_EditProfilePage->SlideOut();
  Header()->OnOutAnimation();
  FadeOutAndReturnScene(false);
}

void EditProfile::BackFromCardList() {
  const Ref<EditProfileCardListPage> page = m_CardListPage;
  // The page and the header leave side by side, but the edit page is started by the end of the
  // header's animation, not by the end of this slide.
  page->SlideOut(Bind(this, [this] { m_CardListPage = nullptr; }));
  Header()->OnOutAnimation(Bind(this, [this] {
    StartPageTask(Page::Edit);
    m_IsBack = false;
  }));
}

void EditProfile::BackFromDecorationPage() {
  const Ref<DecorationPage> page = m_DecorationPage;
  // The dialog's answer or a finished save can arrive when the reference is already cleared.
  // Releasing m_IsBack then keeps the back button working.
  if (!page) {
    m_IsBack = false;
    return;
  }
  page->SlideOut(Bind(this, [this] { m_DecorationPage = nullptr; }));
  Header()->OnOutAnimation(Bind(this, [this] {
    StartPageTask(Page::Edit);
    m_IsBack = false;
  }));
}

Task EditProfile::UpdateDecorations(std::vector<Shared<DecorationDTO>> slots) {
  {
    // The inner block ends this hold before the page starts to slide out.
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await GetProxy<ProfileProxy>().RequestUpdateDecoration(slots, m_Profile)) {
      // After a failed save the page stays open with its choices. Coming from the dialog, m_IsBack
      // is still set, and back would stay dead without this.
      m_IsBack = false;
      co_return;
    }
  }
  // A save started by the page's own decide button has not passed through OnBack, so the flag may
  // still be clear here.
  m_IsBack = true;
  BackFromDecorationPage();
}

void EditProfile::OnCardListCardClick(const Shared<ProfileCardDTO>& card) {
  // From here until the edit page is built again, back and other cards do nothing.
  if (m_IsBack || !m_CardListPage) return;
  m_IsBack = true;
  StartTask(UpdateCardFromList(card));
}

Task EditProfile::UpdateCardFromList(Shared<ProfileCardDTO> card) {
  // The list leaves before the result is known. A failed save also ends on the edit page, which
  // then shows the card selected before.
  m_CardListPage->SlideOut();
  const Shared<CostumeMasterDTO> costume = card->CostumeMaster();
  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  const bool isSaved = co_await profiles.RequestUpdateCard(card, costume ? costume->Code() : "");
  if (isSaved) profiles.SetSelectProfileCard(card);
  co_await Header()->RequestOutAnimation();
  StartPageTask(Page::Edit);
  m_IsBack = false;
}

void EditProfile::OnDecideCostume(const Shared<ProfileCardDTO>& card) { StartTask(UpdateCardFromEditPage(card)); }

Task EditProfile::UpdateCardFromEditPage(Shared<ProfileCardDTO> card) {
  const Shared<CostumeMasterDTO> costume = card->CostumeMaster();
  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  // A failed save leaves both the selection and the page as they were.
  if (!co_await profiles.RequestUpdateCard(card, costume ? costume->Code() : "")) co_return;
  profiles.SetSelectProfileCard(card);
  // The player may have left the edit page during the request. The new selection is kept in the
  // proxy either way, and the next edit page is set up from it.
  if (m_EditProfilePage) m_EditProfilePage->UpdateProfileCard(card);
}

}  // namespace tunora
