#include "screens/song_select/scene/music_select_scene.h"

#include "engine/animation/tweens.h"
#include "engine/core/scene.h"
#include "engine/graphics/raw_image.h"
#include "engine/widgets/button.h"
#include "foundation/async/until_called.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_group_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/home/banner_dto.h"
#include "records/item/auto_ticket_dto.h"
#include "records/music/music_auto_mode_dto.h"
#include "records/ranking/ranking_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/root/root.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/song_select/list/list_view_script.h"
#include "screens/song_select/list/music_select_page.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"

namespace tunora {
namespace {

constexpr float CROSS_FADE_SECONDS = 0.5f;
constexpr Vec2 JACKET_BG_SIZE{1280, 1280};
constexpr float GUIDE_PAUSE = 0.5f;
// The tutorial statuses at which the two lessons begin, and the one after them.
constexpr int PLAY_LESSON = 10;
constexpr int STORY_LESSON = 30;
constexpr int AFTER_LESSONS = 40;

}  // namespace

DESCRIBE(MusicSelectScene) { REQUIRED_FIELDS(m_inBg, m_outBg); }

Task MusicSelectScene::Prepare() {
  GetProxy<StoryProxy>().Clear();
  ShowLoadingView(true);
  co_await Super::Prepare();
  ShowBg();
  if (GetProxy<SeriesProxy>().IsIntervalSeries()) {
    ShowLoadingView(false);
    co_return;
  }

  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  GetProxy<DeckProxy>().InitializeEditableDecks(login->Decks(), login->RoomObjectRates(), DeckDTO::DECK_LIMIT);
  m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
  m_proxy = &GetProxy<MusicSelectProxy>();
  co_await LoadMusics();
  co_await CheckExpireMusics();
  co_await UntilCalled([&](auto done) { Download(CollectAssetBundleNamesForDownload(), done); });
  const auto specialEvent = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters());
  co_await RequestPreload(CollectAssetBundleNamesForPreload(specialEvent));
  PrepareDeckPages();
  if (specialEvent) m_specialEventSpSprite = AssetsBinder()->LoadAsset<Sprite>(specialEvent->CardSpIconTextureName());

  AddHandlers();
  m_MusicSelectPage = co_await RequestChangePage<MusicSelectPage>(MusicSelectPrefabName, true);
  GetProxy<MusicalProxy>().ResetResumeTable();
  if (!RootProxy::IsTutorial()) m_HaveAutoTicket = m_proxy->AutoMode()->AutoTicket()->Quantity();
  ShowLoadingView(false);
}

void MusicSelectScene::SceneIn() {
  Super::SceneIn();
  if (!GetProxy<SeriesProxy>().IsIntervalSeries()) return;
  OpenConfirRestartSeries({}, Bind(this, [this] { FadeOutAndChangeScene(SceneName::Home, false); }));
}

void MusicSelectScene::AddHandlers() {
  namespace Event = MusicSelectEvent;
  AddViewEventHandler(Event::ReturnHome, [this] { FadeOutAndReturnScene(false); });
  AddViewEventHandler(Event::GoToOrder, [this] { StartTask(ChangeOrderPage(false)); });
  AddViewEventHandler(Event::GoToRhythm, [this](Event::GoToRhythmParam param) { StartTask(GoToRhythm(param)); });
  AddViewEventHandler(Event::CreateChibiChara, &MusicSelectScene::CreateChibiChara);
  AddViewEventHandler(Event::ChangeBgTexture, &MusicSelectScene::ChangeBgTexture);
  AddViewEventHandler(Event::PlayIntro, &MusicSelectScene::PlayIntro);
  AddViewEventHandler(BannerDTO::JumpSceneEvent, &MusicSelectScene::JumpSceneByBanner);
  AddViewEventHandler(BannerDTO::DispNoticeEvent, &MusicSelectScene::DispNoticeByBanner);
  AddViewEventHandler(Event::RankingItemClick, &MusicSelectScene::GoToProfile);
  AddViewEventHandler(Event::ParadeSceneChange, [this] { ChangeScene(SceneName::MusicSelectParade, false); });
  AddViewEventHandler(Event::OrderPagePrepare,
                      [this](Event::PrepareParam param) { param.callback(m_specialEventSpSprite); });
  AddViewEventHandler(Event::UpdateHaveAutoTicket, [this](int count) { m_HaveAutoTicket = count; });
  AddViewEventHandler(Event::GetAutoTicketQuantity, [this](Action<int> callback) { callback(m_HaveAutoTicket); });
  AddViewEventHandler(ListViewScript::PreloadJacketTexture, &MusicSelectScene::StartPreloadAssetBundleJacketTexture);
  AddDeckPageHandlers();
}

// The ways out

Task MusicSelectScene::WaitLoadCo(Action<> action, bool savesDecks) {
  if (savesDecks) {
    ShowLoadingView(true);
    co_await UntilCalled(
        [&](auto done) { GetProxy<DeckProxy>().RequestDeck(GetProxy<UserProxy>().LoginInfo(), done); });
    ShowLoadingView(false);
  }
  co_await WaitForFigure();
  action();
}

void MusicSelectScene::ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  StartTask(WaitLoadCo([=, this] { Super::ChangeScene(sceneName, shouldPushCurrentScene); }, true));
}

void MusicSelectScene::CallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  StartTask(WaitLoadCo([=, this] { Super::CallScene(sceneName, shouldPushCurrentScene); }, true));
}

void MusicSelectScene::ReturnScene(bool shouldPushCurrentScene) {
  StartTask(WaitLoadCo([=, this] { Super::ReturnScene(shouldPushCurrentScene); }, true));
}

void MusicSelectScene::ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage) {
  const auto keep = [this](const Ref<MusicSelectPage>& page) { m_MusicSelectPage = page; };
  StartTask(WaitLoadCo([=, this] { ChangePage<MusicSelectPage>(nextPageName, shouldDestroyCurrentPage, keep); }, true));
}

void MusicSelectScene::JumpSceneByBanner(Shared<BannerDTO> banner) {
  Header()->OnTouchOff();
  const auto jump = [this, banner] {
    Header()->OnTouchOn();
    Super::JumpSceneByBanner(banner);
  };
  StartTask(WaitLoadCo(jump, true));
}

void MusicSelectScene::GoToProfile(Shared<RankDTO> rank) {
  Profile::DisplayCode = rank->DisplayCode();
  FadeOutAndCallScene(SceneName::Profile, false);
}

// The start of a play

Task MusicSelectScene::GoToRhythm(MusicSelectEvent::GoToRhythmParam param) {
  const Shared<MusicDTO> music = m_proxy->PullSelectedMusic();
  bool isPlayable = false;
  co_await DownloadSong(music->SongName(), [&isPlayable](bool result) { isPlayable = result; });
  if (!isPlayable) co_return OnPlayDeclined();

  PlaySe(SE::COM_OK_L);
  auto enemy = music->EnemyCharacterGroupMemberMaster();
  std::string eventCode;
  const auto& encounter = GetProxy<EncounterProxy>();
  const auto event = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::ENCOUNTER);
  if (encounter.ExistsActiveContact() && encounter.IsEncounterPeriod(event, 0)) {
    const auto& met = encounter.EncounterInfo()->EncounterCharacter()->EventEncounterCharacterMaster();
    enemy = met->CharacterGroupMaster()->EnemyCharacterGroupMemberMaster();
    eventCode = event->Code();
  }
  GetProxy<MusicalProxy>().SetMusicMasterCode(music->MusicMaster()->Code(), eventCode, param.deckIndex,
                                              enemy ? enemy->Code() : "", param.usePulseGem, param.isAutoMode,
                                              param.useAutoTicket, param.currentMagnification, param.itemMasterCode);
  FadeOutAndChangeScene(SceneName::MusicalScene, false);
}

Task MusicSelectScene::DownloadSong(std::string songName, Action<bool> onFinish) {
  const std::string pack = Song::GetSongCpkName(songName);
  while (true) {
    ShowLoadingView(true);
    const bool isDownloaded = GetProxy<LoadProxy>().NeedsToDownload(pack);
    Root::SetDownloadCheckRef(false);
    const Shared<IAssetsBindable> binder = co_await RequestNewBinder({pack});
    Root::SetDownloadCheckRef(true);
    const auto validated = AsyncWaitObject<bool>::Create();
    co_await SoundPlayer()->ValidateSong(songName, validated.Setter());
    const bool isValid = co_await validated;
    binder->Release();
    ShowLoadingView(false);
    if (isValid) {
      if (isDownloaded) m_proxy->SaveExpireDate(songName);
      co_return onFinish(true);
    }

    m_proxy->EraseExpireDate(songName);
    GetProxy<LoadProxy>().DeleteAsset(pack);
    const auto again = AsyncWaitObject<bool>::Create();
    DialogBuilder::OpenNoTitleYesNoDialog(LocalizationManager::GetText("music_select_scene/download_song"),
                                          std::bind_front(again.Setter(), true),
                                          std::bind_front(again.Setter(), false));
    if (!co_await again) co_return onFinish(false);
  }
}

// Intro and background

void MusicSelectScene::UpdateBgm() {
  const std::string songName = std::exchange(m_introSongName, "");
  songName.empty() ? Super::UpdateBgm() : PlayIntro(songName);
}

void MusicSelectScene::PlayIntro(std::string songName) {
  if (std::exchange(m_introSongName, songName) == songName) return;
  if (songName.empty()) return SoundPlayer()->StopBgm(CROSS_FADE_SECONDS);

  const std::string pack = Song::GetIntroCpkName(songName);
  const bool mustDownload = GetProxy<LoadProxy>().NeedsToDownload(pack);
  if (mustDownload) ShowLoadingView(true);
  PreloadWithNewBinder({pack}, Bind(this, [=, this](const Shared<IAssetsBindable>& binder) {
                         if (mustDownload) ShowLoadingView(false);
                         if (m_introSongName != songName) return binder->Release();
                         SoundPlayer()->PlayIntro(songName, binder, true);
                       }));
}

void MusicSelectScene::ChangeBgTexture(Shared<Texture> texture) {
  if (m_inBg->Texture() == texture) return;
  if (m_inBg->IsActiveSelf()) {
    m_outBg->SetActive(true);
    m_outBg->SetTexture(m_inBg->Texture());
    m_outBg->GetTransform().SetSize(m_inBg->GetTransform().Size());
    m_outBg->SetAlpha(m_inBg->Alpha());
    Tweens::KillAll(m_outBg);
    Tweens::Fade(m_outBg, 0, CROSS_FADE_SECONDS).SetEase(Ease::InOutSine).OnComplete(Bind(this, [this] {
      m_outBg->SetTexture(nullptr);
      m_outBg->SetActive(false);
    }));
    Tweens::KillAll(m_inBg);
    m_inBg->SetAlpha(0);
    Tweens::Fade(m_inBg, 1, CROSS_FADE_SECONDS).SetEase(Ease::InOutSine);
  }
  m_inBg->SetActive(true);
  m_inBg->SetTexture(std::move(texture));
  ResizeBg(*m_inBg, m_proxy->SelectedTerm());
}

void MusicSelectScene::ResizeBg(RawImage& image, MusicTermTypes term) {
  const Vec2 nativeSize{image.PreferredWidth(), image.PreferredHeight()};
  image.GetTransform().SetSize(term == MusicTermTypes::Event ? nativeSize : JACKET_BG_SIZE);
}

// The tutorial

Task MusicSelectScene::PlayTutorialSequence() {
  const int status = static_cast<int>(TutorialStatus());
  if (status < PLAY_LESSON || status >= AFTER_LESSONS) co_return;
  GetProxy<DeckProxy>().SetSelectEditableDeckIndex(0);
  m_proxy->SetLastAutoPlay(false);
  TutorialGuide()->Show();
  co_await Seconds{GUIDE_PAUSE};
  co_await (status < STORY_LESSON ? GuideToFirstPlay() : GuideToStory());
}

Task MusicSelectScene::GuideToFirstPlay() {
  const auto guide = TutorialGuide();
  co_await Seconds{GUIDE_PAUSE};
  co_await guide->RequestShowIndicator(Owner().FindDeep("InfoGroup")->FindDeep("ButtonDecide"),
                                       {.cursor = TutorialGuide::Cursor::TopLeft});
  while (!m_orderPage) co_await NextFrame{};
  co_await Seconds{GUIDE_PAUSE};
  co_await guide->RequestShowTips(TutorialGuide::Tips::Order);
  co_await guide->RequestShowIndicator(Owner().FindDeep("Challenge"), {.cursor = TutorialGuide::Cursor::TopLeft});
}

Task MusicSelectScene::GuideToStory() {
  const auto guide = TutorialGuide();
  co_await guide->RequestShowTips(TutorialGuide::Tips::MusicSelect);
  co_await Seconds{GUIDE_PAUSE};
  co_await guide->RequestShowIndicator(Header()->MenuButton->GetObject(),
                                       {.cursor = TutorialGuide::Cursor::BottomLeft});
  while (IsLoadingViewShowing()) co_await NextFrame{};
  co_await Seconds{GUIDE_PAUSE};
  co_await guide->RequestShowIndicator(Scene::FindObject("MenuDialog")->FindDeep("Story"),
                                       {.cursor = TutorialGuide::Cursor::BottomRight});
}

}  // namespace tunora
