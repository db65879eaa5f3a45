/*
 * Runs the song list from the restored selection to the departure for the order screen. A change
 * of category, difficulty, filter or sort is stored in the m_selected members and goes through
 * ShowMusics, which gets a new list from the proxy and ends in ChangeMusic for one song or none.
 * ChangeMusic passes the song to the info view, the jacket frame, the background and the figure.
 * Jacket packs and figures load in tasks, which check after the wait whether their result is still
 * wanted. OnDecide freezes the selection, and MoveOrder then slides the views out.
 */
#include "screens/song_select/list/music_select_page.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"
#include "scenes/feature_dialogs/recovery_dialogs.h"
#include "scenes/feature_dialogs/sort_dialog.h"
#include "scenes/paging/slide.h"
#include "screens/events/encounter/encounter_bonus_views.h"
#include "screens/events/encounter/encounter_timer.h"
#include "screens/shop/recovery/lack_ap_page.h"
#include "screens/song_select/dialogs/detail_dialog.h"
#include "screens/song_select/dialogs/ranking_dialog.h"
#include "screens/song_select/dialogs/reward_dialog.h"
#include "screens/song_select/list/info_script.h"
#include "screens/song_select/list/list_view_script.h"
#include "screens/song_select/list/music_banner_controller.h"
#include "screens/song_select/list/music_select_category_list.h"
#include "screens/song_select/list/music_select_jacket_view.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

/// None for the figure's own.
Shared<CostumeDetailMasterDTO> CostumeOf(const EncounterCharacterDTO& character) {
  const auto costume = character.ChibiCharaCostumeMaster();
  return costume ? costume->CostumeDetailMaster() : nullptr;
}

}  // namespace

DESCRIBE(MusicSelectPage) {
  REQUIRED_FIELDS(m_infoView, m_songDecide, toggleEasy, toggleNormal, toggleHard, toggleChallenge, m_bottomSlide,
                  m_leftSlide, m_RightSlide, m_positionAdjustmentRightSlide, m_CategoryList, detail, ranking);
  FIELDS(m_jacketFrame, m_listView, reward, sort, m_AchievementDialog, sortText, termText, m_termButton,
         m_termButtonCover, newIcon, m_bannerController, m_EventMedal, m_medalIcon, m_ParadeNewBallon, m_UpArrow,
         m_framePlace, m_encounterTimerObj, m_encounterTimer, m_EncounterScoreUpInfo);
  ACTIONS(OnDecide, OnSetting, OnSort, OnTerm, OnToggleEasy, OnToggleNormal, OnToggleHard, OnToggleChallenge,
          OnEncounterTimerButton);
}

MusicSelectProxy& MusicSelectPage::Proxy() { return GetProxy<MusicSelectProxy>(); }

void MusicSelectPage::OnStart() { StartSub(); }

void MusicSelectPage::StartSub() {
  Header()->SetLayoutPatternB(Bind(this, [this] { DispatchViewEvent(MusicSelectEvent::ReturnHome); }), [] {});
  UpdateHeader();
  m_bottomSlide->onBottomIn();
  m_RightSlide->onRightIn();
  m_LackAPPage = LackAPPage::Of(GetObject(), AssetsBinder());
  m_LackAPPage->SetCloseAfterUseItemDialogCallback(Bind(this, [this] { UpdateHeader(); }));
  m_LackAPPage->SetCloseAfterUsePulseGemDialog(Bind(this, [this] { UpdateHeader(); }));
  m_leftSlide->onLeftIn(Bind(this, &MusicSelectPage::OnLeftInEnd));
  SetupBanners();
  m_jacketFrame->SetWeekdayBonuses(Proxy().WeekdayBonuses());
  if (m_ParadeNewBallon)
    m_ParadeNewBallon->SetActive(!GetProxy<UserProxy>().IsDuringTutorial() && Proxy().IsParadeNew());
  SetupEncounterTimer();
  AddHandlers();
  // The handlers are in place before the list is filled, so that events sent during the fill reach
  // the page. This call must precede SetupMusics, which queries the proxy with the category,
  // difficulty, filter and sort restored here.
  SetupFirstMusic();
  SetupMusics();
}

void MusicSelectPage::SetupBanners() {
  if (!m_bannerController) return;
  // SetData needs at least one banner, so an empty set returns before reaching it.
  const bool isShown = !Proxy().Banners().empty() && !GetProxy<UserProxy>().IsDuringTutorial();
  m_bannerController->SetActive(isShown);
  if (!isShown) return;
  m_positionAdjustmentRightSlide->onRightIn();
  m_bannerController->SetData(Proxy().Banners());
}

void MusicSelectPage::AddHandlers() {
  namespace Event = MusicSelectEvent;
  AddViewEventHandler(Event::ChangeMusic, &MusicSelectPage::ChangeMusic);
  AddViewEventHandler(Event::ChangeFilterAndSort, &MusicSelectPage::ChangeFilterAndSort);
  AddViewEventHandler(Event::ChangeInfoTexture, [this](Event::InfoTextureParam param, bool isLoadingView) {
    m_jacketFrame->SetJacketTexture(param.tex, param.index, isLoadingView);
  });
  AddViewEventHandler(Event::MoveInfo, [this](float rate) {
    m_jacketFrame->SetJacketMovingRate(rate);
    if (newIcon) newIcon->SetActive(rate == 0 && m_selectedMusicData && m_selectedMusicData->IsNew());
  });
  AddViewEventHandler(Event::ShowDetail, &MusicSelectPage::ShowDetail);
  AddViewEventHandler(Event::ShowRanking, [this] { StartTask(ShowRanking()); });
  AddViewEventHandler(Event::ShowReward, &MusicSelectPage::ShowReward);
  AddViewEventHandler(Event::ShowRewardDetail,
                      [this](MusicSelectEvent::RewardDetailParam param) { StartTask(ShowRewardDetail(param)); });
  AddViewEventHandler(MusicSelectCategoryList::NodeEvent, &MusicSelectPage::EventCategory);
  AddViewEventHandler(RecoveryEvent::ShowLackAP,
                      [this](int gemState, int itemState) { m_LackAPPage->ShowLackAP(gemState, itemState); });
}

void MusicSelectPage::OnUpdate() {
  if (IsTermCoverBehind()) m_termButtonCover->SetActive(!CanChangeTerm());
}

bool MusicSelectPage::IsTermCoverBehind() const {
  // The cover should be active exactly when the category cannot change, so equal values mean that
  // it lags. With a change allowed and the cover still active, both are true: OnUpdate hides the
  // cover, and the values differ from then on.
  return m_termButton && m_termButton->IsActiveSelf() && m_termButtonCover->IsActiveSelf() == CanChangeTerm();
}

void MusicSelectPage::OnLeftInEnd() { m_jacketFrame->SetParentFrameImage(m_framePlace); }

// The list

void MusicSelectPage::SetupFirstMusic() {
  m_selectedTerm = Proxy().SelectedTerm();
  m_selectedMusicData = Proxy().PullSelectedMusic(m_selectedTerm);
  ChangeBgAndPlayInto(m_selectedMusicData);
  // With no song to restore, the difficulty, filter and sort keep the defaults from the header.
  if (!m_selectedMusicData) return;
  m_selectedDifficulty = Proxy().SelectedDifficulty();
  m_selectedFilter = Proxy().SelectedFilter();
  m_selectedSort = Proxy().SelectedSort();
  InitToggle();
}

void MusicSelectPage::SetupMusics() {
  UpdateView();
  // An empty list leaves no song selected; the frame then takes its place at once, without waiting
  // for the left slide to end.
  if (!m_selectedMusicData) OnLeftInEnd();
}

void MusicSelectPage::ShowMusics(bool isNewTerm) {
  const Musics musics = Proxy().UpdateMusics(m_selectedDifficulty, m_selectedTerm, m_selectedFilter, m_selectedSort);
  UpdateButtonTexts();
  UpdateToggle();
  m_termButton->SetActive(Proxy().HasAnyTermMusics());
  // In the event's own category the medals take the timer's place.
  const auto timerGroup = m_encounterTimerObj->GetComponent<CanvasGroup>();
  timerGroup->SetAlpha(m_selectedTerm == MusicTermTypes::Event ? 0 : 1);
  timerGroup->SetBlocksRaycasts(m_selectedTerm != MusicTermTypes::Event);
  // Has to run before a new category clears the selection, since the search goes by the selected
  // song. ChangeMusic then finds no previous song and refreshes the intro and background even if
  // the same song comes up again.
  const int index = MusicSelectProxy::FindMusicIndex(musics, m_selectedMusicData);
  // So that the intro and the background follow the category, whichever song it shows.
  if (isNewTerm) m_selectedMusicData = nullptr;
  UpdateList(musics, index);
}

void MusicSelectPage::UpdateButtonTexts() {
  sortText->SetText(MusicDTO::GetFilterText(m_selectedFilter));
  termText->SetText(Proxy().GetCateGory(m_selectedTerm));
}

void MusicSelectPage::UpdateList(const Musics& musics, int index) {
  if (m_listView) {
    m_listView->SetJacketOpen(
        [self = Ref<MusicSelectPage>(this)](Shared<MusicDTO> music) { return OpenJacket(self, std::move(music)); });
    m_listView->Create(musics, index);
  }
  ChangeMusic(musics.empty() ? nullptr : musics.at(index));
}

void MusicSelectPage::ChangeMusic(Shared<MusicDTO> music) {
  if (m_isDecided) return;
  const Shared<MusicDTO> previous = std::exchange(m_selectedMusicData, music);
  if (newIcon) newIcon->SetActive(music && music->IsNew());
  const auto met = EncounterCharacter();
  if (m_UpArrow) m_UpArrow->SetActive(music && met && met->BonusType() == music->FeelType());
  // Entries with the same profile code share intro and background, so going from one to the other,
  // as a change of difficulty can do, does not start them again. With none on either side they are
  // refreshed.
  if (!previous || !music || previous->ProfileMasterCode() != music->ProfileMasterCode()) ChangeBgAndPlayInto(music);

  Shared<EventMasterDTO> event;
  if (music && music->TermType() == MusicTermTypes::Event) {
    event = GetProxy<MasterProxy>().FindMaster<EventMasterDTO>(music->MusicProfileMaster()->EventMasterCode());
  }
  m_infoView->ChangeMusic(music, event);
  m_jacketFrame->ChangeMusic(music);
  // An empty list pushes nothing, so the song that the proxy remembers stays.
  if (music) Proxy().PushSelectedMusic(music->ProfileMasterCode());
  UpdateToggle();
  UpdateEventMedal(music);
  CreateChibiChara();
}

void MusicSelectPage::UpdateEventMedal(const Shared<MusicDTO>& music) {
  if (!m_EventMedal) return;
  m_EventMedal->SetActive(music && music->TermType() == MusicTermTypes::Event);
  // Past this point the medal is active, which implies a song, so `music` can be dereferenced.
  if (!m_EventMedal->IsActiveSelf()) return;
  const auto item = GetProxy<MasterProxy>().FindMaster<ItemMasterDTO>(music->MusicMaster()->RequeiredItemCode());
  // An event song that costs nothing (a co-op song) has no medal to show.
  if (!item) return m_EventMedal->SetActive(false);
  if (const auto icon = AssetsBinder()->LoadAsset<Sprite>(item->TextureName(SizeType::SIZE_S))) {
    m_medalIcon->SetSprite(icon);
  }
  m_EventMedal->GetComponentInChildren<Text>()->SetText(std::to_string(Proxy().GetItemQuantity(*music)));
}

void MusicSelectPage::CreateChibiChara() {
  // The old figure goes before any of the checks, so that it never stands beside a song without a
  // figure, or one whose figure is still being built.
  m_jacketFrame->DeleteChibiCharacter();
  const Shared<MusicDTO> music = SelectedMusic();
  if (!music || music->TermType() == MusicTermTypes::Musical) return;
  const auto enemy = music->EnemyCharacterMaster();
  if (!enemy || !enemy->ChibiCharaMaster()) return;

  if (!m_buildFigure) return;
  // A character met in the encounter replaces the song's enemy, costume included. The checks above
  // still apply to the song's own enemy, so a song without a figure shows none during an encounter
  // either.
  const auto met = EncounterCharacter();
  StartTask(ShowFigure(music, {
                                  .costume = met ? CostumeOf(*met) : music->EnemyCostumeDetailMaster(),
                                  .character = met ? met->CharacterMaster() : enemy,
                                  .motionNames = MusicSelectEvent::ChibiCharaMotionNames,
                                  .animatorBaseName = MusicSelectEvent::AnimatorNameOrder,
                              }));
}

// Builds may finish after the wheel has moved on. If song A's figure arrives when B is already
// selected, it is destroyed here instead of being put in B's frame. `music` is taken by value so
// that it lasts through the wait.
Task MusicSelectPage::ShowFigure(Shared<MusicDTO> music, MusicSelectEvent::CreateChibiCharaParam request) {
  const auto built = co_await m_buildFigure(std::move(request));
  if (!built || !built->figure) co_return;
  // The next song may have no figure to take the place of a late one.
  if (SelectedMusic() == music) {
    m_jacketFrame->AddChibiCharacter(built->figure, built->motion);
  } else {
    built->figure->Owner().Destroy();
  }
}

// Intro and background

void MusicSelectPage::ChangeBgAndPlayInto(const Shared<MusicDTO>& music) {
  DispatchViewEvent(MusicSelectEvent::PlayIntro, music ? music->SongName() : std::string());
  if (music) {
    ChangeBg(*music);
    return UpdateEncounterScoreUpInfo();
  }

  // With no song selected, the category's first song provides the background. If the category has
  // none, no ChangeBg will follow, so the category is remembered and released for changing right
  // here. An event's picture is tried directly, while any other song needs its jacket pack opened
  // first.
  const Shared<MusicDTO> first = Proxy().GetTermTypeMusic(m_selectedTerm);
  if (!first) {
    Proxy().PushSelectedTerm(m_selectedTerm);
    m_canChangeTerm = true;
  } else if (first->TermType() == MusicTermTypes::Event) {
    ChangeBg(*first);
  } else {
    StartTask(OpenFirstJacket(first));
  }
}

Task MusicSelectPage::OpenFirstJacket(Shared<MusicDTO> first) {
  co_await OpenJacket(this, first);
  // OpenJacket sets the background for the selected song alone, so with none selected it is set
  // here. If a song was selected during the wait, its own background stays.
  if (!m_selectedMusicData) ChangeBg(*first);
}

// Static, with the page held as a Ref, because the page can go while the pack loads; the Ref is
// tested again after the wait, before anything on the page is touched.
Task MusicSelectPage::OpenJacket(Ref<MusicSelectPage> page, Shared<MusicDTO> music) {
  if (!page) co_return;
  co_await page->RequestPreload({music->JacketAssetBundleName()});
  if (!page) co_return;
  page->SetSelectedBgTexture(music);
  page->SetJacketTexture(*music);
}

void MusicSelectPage::ChangeBg(const MusicDTO& music) {
  const bool isEvent = music.TermType() == MusicTermTypes::Event;
  const auto picture = AssetsBinder()->LoadAsset<Texture>(isEvent ? music.MusicProfileMaster()->EventBgTextureName()
                                                                  : music.LargeJacketTextureName());
  // Without the picture the category is neither remembered nor released for changing. When the
  // selected song's pack was not open yet, SetSelectedBgTexture calls this again after loading it.
  if (!picture) return;
  Proxy().PushSelectedTerm(music.TermType());
  DispatchViewEvent(MusicSelectEvent::ChangeBgTexture, picture);
  m_canChangeTerm = true;
}

void MusicSelectPage::SetSelectedBgTexture(const Shared<MusicDTO>& music) {
  // Compared by code and not by pointer, so that a rebuilt list with another object for the same
  // song still gets its background.
  if (m_selectedMusicData && m_selectedMusicData->ProfileMasterCode() == music->ProfileMasterCode()) ChangeBg(*music);
}

void MusicSelectPage::SetJacketTexture(const MusicDTO& music) {
  if (m_listView) m_listView->SetMiddleJacketTexture(music);
}

// Difficulty, category, filter and sort

Toggle& MusicSelectPage::ToggleOf(MusicDifficulties difficulty) {
  const std::array toggles{toggleEasy, toggleNormal, toggleHard, toggleChallenge};
  // The order of the array has to follow the enum, which counts from 1: a value of 2 gives index
  // 1, toggleNormal. A value of 0 would wrap round to a huge index, on which at() throws.
  return *toggles.at(static_cast<size_t>(difficulty) - 1);
}

void MusicSelectPage::InitToggle() {
  // While this is set, PressToggle ignores whatever the toggles report, so that restoring the
  // saved difficulty does not count as a tap.
  m_isToggleSupressed = true;
  ToggleOf(m_selectedDifficulty).SetIsOn(true);  // their group switches the others off
  m_isToggleSupressed = false;
}

void MusicSelectPage::UpdateToggle() {
  for (const auto difficulty : PLAYABLE_DIFFICULTIES)
    ToggleOf(difficulty).SetInteractable(Proxy().HasAnyMusics(difficulty));
}

void MusicSelectPage::PressToggle(const Toggle& toggle, MusicDifficulties difficulty) {
  // One tap changes two toggles of the group, and both may report. Going from Easy to Hard, Easy
  // is no longer on and is dropped here, while Hard passes, so the list is rebuilt once.
  if (m_isToggleSupressed || m_isDecided || !toggle.IsOn() || difficulty == m_selectedDifficulty) return;
  PlaySe(SE::COM_OK_S);
  m_selectedDifficulty = difficulty;
  UpdateView();
}

void MusicSelectPage::OnTerm() {
  if (!CanChangeTerm()) return;
  PlaySe(SE::COM_OK);
  m_CategoryList->SetActive(true);
  // The mark on the button moves to the parade's entry, which it is about.
  const bool isParadeNew = m_ParadeNewBallon && m_ParadeNewBallon->IsActiveSelf();
  m_CategoryList->OnOpen(Proxy().MusicCategorys(), m_selectedTerm, isParadeNew);
  // Hidden after its state was read above; the other way round, the parade's entry would never be
  // marked.
  if (m_ParadeNewBallon) m_ParadeNewBallon->SetActive(false);
}

void MusicSelectPage::EventCategory(MusicTermTypes type) {
  // The parade has a scene of its own, so the selected category stays untouched.
  if (type == MusicTermTypes::Parade) return DispatchViewEvent(MusicSelectEvent::ParadeSceneChange);
  // Has to come before ShowMusics, which can set the flag again within the call when the category
  // is empty or its picture is at hand. Cleared afterwards, it would keep the category button
  // covered.
  m_canChangeTerm = false;
  m_selectedTerm = type;
  // Serves to find the song's place in the new list; ShowMusics clears it before ChangeMusic
  // selects the song anew.
  m_selectedMusicData = Proxy().PullSelectedMusic(type);
  ShowMusics(true);
  m_CategoryList->OnClose();
}

void MusicSelectPage::OnSort() {
  PlaySe(SE::COM_OK);
  sort->SetActive(true);
  sort->Open(m_selectedFilter, m_selectedSort);
}

void MusicSelectPage::ChangeFilterAndSort(Ref<SortDialog> dialog) {
  m_selectedFilter = dialog->SelectedFilter();
  m_selectedSort = dialog->SelectedSort();
  UpdateView();
}

// Leaving

void MusicSelectPage::OnDecide() {
  if (!SelectedMusic() || m_isDecided) return;
  // Set before the task starts, so that a second tap during the voice's loading cannot start a
  // second departure. ChangeMusic and PressToggle check it too, which keeps the selection steady
  // until the page has left.
  m_isDecided = true;
  PlaySe(SE::COM_OK);
  StartTask(PlayEnemyVoiceAndMove());
}

Task MusicSelectPage::PlayEnemyVoiceAndMove() {
  const auto met = EncounterCharacter();
  const auto speaker = met ? met->CharacterMaster() : SelectedMusic()->EnemyCharacterMaster();
  if (speaker && SelectedMusic()->TermType() != MusicTermTypes::Musical) {
    LoadingViewHold loading = HoldLoadingView();
    const auto opened = co_await RequestNewBinder({Voice::GetCpkName(speaker->VoiceCode())});
    if (!opened) co_await UntilLedAway{};  // the root leads away
    loading.Release();
    // The voice's pack goes when the voice ends, or when another voice cuts it short and its end never comes.
    const std::shared_ptr<void> voicePack(nullptr, [binder = *opened](void*) { binder->Release(); });
    // The callback is empty because its capture does the work: a shared_ptr runs its deleter even
    // for a null pointer, so the pack is released when the last copy goes, whether the callback
    // was run or just dropped.
    PlayVoice(speaker->VoiceCode(), speaker->EnemyVoiceName(), [voicePack] {});
  }
  // Does not wait for the voice, which plays on while the page slides out.
  MoveOrder();
}

void MusicSelectPage::MoveOrder() {
  Header()->OnOutAnimation();
  m_positionAdjustmentRightSlide->onRightOut();
  m_RightSlide->onRightOut();
  // Undoes OnLeftInEnd before the left slide starts out, so that the frame travels with its own
  // view again.
  m_jacketFrame->SetParentFrameImage(m_jacketFrame->GetObject());
  m_leftSlide->onLeftOut();
  // The order screen waits for the bottom slide alone; the other slides are started without a
  // callback.
  m_bottomSlide->onBottomOut(Bind(this, [this] { DispatchViewEvent(MusicSelectEvent::GoToOrder); }));
}

}  // namespace tunora
