/*
 * Holds the handlers, the ways out and the song's audio that the song selection scenes share.
 * ChangeScene, CallScene, ReturnScene and ChangePage go through WaitLoadCo, which saves the decks,
 * waits for a figure in the making and then does the real change. GoToRhythm makes sure of a valid
 * song pack before it picks the opponent and passes the play's settings to MusicalProxy.
 * m_introSongName holds the music last asked for, and PlayIntro and its load callback both compare
 * against it.
 */
#include "screens/song_select/scene/music_select_scene_base.h"

#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/home/banner_dto.h"
#include "records/music/music_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/ranking/ranking_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_navigation.h"
#include "scenes/view/banner_events.h"
#include "screens/song_select/list/music_select_page.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"

namespace tunora {
namespace {

constexpr float CROSS_FADE_SECONDS = 0.5f;

/// The song's opponent, unless that is the character who leads the deck: then the next member of the song's group
/// who is someone else, so that nobody plays against themselves while the group has another member.
Shared<CharacterGroupMemberMasterDTO> OpponentOf(const MusicDTO& music, const Shared<DeckDTO>& deck) {
  auto opponent = music.EnemyCharacterGroupMemberMaster();
  const auto leaderCard = deck ? deck->LeaderCard() : nullptr;
  const auto leader = leaderCard ? leaderCard->CharacterMaster() : nullptr;
  const auto group = music.MusicMaster()->MusicProfileMaster()->CharacterGroupMaster();
  // Without a leader or a group there is nobody to compare with or choose from, so the song's own
  // opponent stands, even a null one.
  if (!opponent || !leader || !group) return opponent;
  const auto isLeader = [&leader](const CharacterGroupMemberMasterDTO& member) {
    return member.CharacterMaster() && member.CharacterMaster()->Code() == leader->Code();
  };
  if (!isLeader(*opponent)) return opponent;
  const auto& members = group->CharacterGroupMemberMasters();
  const auto at = std::ranges::find(members, opponent);
  // With members A, B and C and B leading, start is 1 and step 1 gives index 2, C. If C leads, (2
  // + 1) % 3 wraps to 0, A. An opponent who is not in the list counts as index 0. The last step
  // comes back to start, so each member is tried once, and an empty list never reaches the modulo.
  const size_t start = at == members.end() ? 0 : static_cast<size_t>(at - members.begin());
  for (size_t step = 1; step <= members.size(); ++step) {
    const auto& member = members[(start + step) % members.size()];
    if (!isLeader(*member)) return member;
  }
  return opponent;
}

}  // namespace

DESCRIBE(MusicSelectSceneBase) {}

void MusicSelectSceneBase::AddSharedHandlers() {
  namespace Event = MusicSelectEvent;
  AddViewEventHandler(Event::ReturnHome, [this] { FadeOutAndReturnScene(false); });
  AddViewEventHandler(Event::GoToOrder, [this] { StartTask(ChangeOrderPage(false)); });
  AddViewEventHandler(Event::GoToRhythm, [this](Event::GoToRhythmParam param) { StartTask(GoToRhythm(param)); });
  AddViewEventHandler(Event::PlayIntro, &MusicSelectSceneBase::PlayIntro);
  AddViewEventHandler(BannerEvent::JumpScene, &MusicSelectSceneBase::JumpSceneByBanner);
  AddViewEventHandler(BannerEvent::DispNotice,
                      [this](Shared<BannerDTO> banner) { DispNoticeByBanner(*this, std::move(banner)); });
  AddViewEventHandler(Event::RankingItemClick, &MusicSelectSceneBase::GoToProfile);
  AddViewEventHandler(Event::UpdateHaveAutoTicket, [this](int count) { m_HaveAutoTicket = count; });
  AddDeckPageHandlers();
}

// The ways out

Task MusicSelectSceneBase::WaitLoadCo(Action<> action, bool savesDecks) {
  if (savesDecks) {
    LoadingViewHold loading = HoldLoadingView();
    // A failed save ends the task without running the action, so the scene is not left with its
    // edits unsaved.
    if (!co_await GetProxy<DeckProxy>().RequestDeck(GetProxy<UserProxy>().LoginInfo())) co_return;
    loading.Release();
  }
  // The build works with the scene's own pages and binders, so it has to end before the action
  // takes the scene away.
  co_await WaitForFigure();
  action();
}

void MusicSelectSceneBase::ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  // The action calls Super's version, as this override would only start another save. The
  // arguments are captured by value because the task can outlive this call.
  StartTask(WaitLoadCo([=, this] { Super::ChangeScene(sceneName, shouldPushCurrentScene); }, true));
}

void MusicSelectSceneBase::CallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  StartTask(WaitLoadCo([=, this] { Super::CallScene(sceneName, shouldPushCurrentScene); }, true));
}

void MusicSelectSceneBase::ReturnScene(bool shouldPushCurrentScene) {
  StartTask(WaitLoadCo([=, this] { Super::ReturnScene(shouldPushCurrentScene); }, true));
}

void MusicSelectSceneBase::ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage) {
  const auto keep = [this](const Ref<MusicSelectPage>& page) {
    m_MusicSelectPage = page;
    page->SetFigureBuild(FigureBuild());
  };
  // nextPageName is a reference, but [=] copies the string itself, so it is still valid once the
  // save is done. keep then records the new page and gives it the figure builder.
  StartTask(WaitLoadCo([=, this] { ChangePage<MusicSelectPage>(nextPageName, shouldDestroyCurrentPage, keep); }, true));
}

void MusicSelectSceneBase::JumpSceneByBanner(Shared<BannerDTO> banner) {
  Header()->OnTouchOff();
  const auto jump = [this, banner] {
    Header()->OnTouchOn();
    Super::JumpSceneByBanner(banner);
  };
  StartTask(WaitLoadCo(jump, true));
}

void MusicSelectSceneBase::GoToProfile(Shared<RankDTO> rank) {
  Profile::DisplayCode = rank->DisplayCode();
  FadeOutAndCallScene(SceneName::Profile, false);
}

// The start of a play

Task MusicSelectSceneBase::GoToRhythm(MusicSelectEvent::GoToRhythmParam param) {
  const Shared<MusicDTO> music = m_proxy->PullSelectedMusic();
  bool isPlayable = false;
  co_await DownloadSong(music->SongName(), [&isPlayable](bool result) { isPlayable = result; });
  if (!isPlayable) co_return OnPlayDeclined();

  PlaySe(SE::COM_OK_L);
  auto enemy = OpponentOf(*music, GetProxy<UserProxy>().LoginInfo()->GetDeck(param.deckIndex));
  std::string eventCode;
  const auto& encounter = GetProxy<EncounterProxy>();
  const auto event = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::ENCOUNTER);
  // An encounter under way replaces the opponent found above, and it is the one case that sets
  // eventCode.
  if (encounter.ExistsActiveContact() && encounter.IsEncounterPeriod(event, 0)) {
    const auto& met = encounter.EncounterInfo()->EncounterCharacter()->EventEncounterCharacterMaster();
    enemy = met->CharacterGroupMaster()->EnemyCharacterGroupMemberMaster();
    eventCode = event->Code();
  }
  GetProxy<MusicalProxy>().SetMusicMasterCode(music->MusicMaster()->Code(), eventCode, param.deckIndex,
                                              enemy ? enemy->Code() : "", param.usePulseGem, param.isAutoMode,
                                              param.useAutoTicket, param.currentMagnification, BoostItemCode(param));
  FadeOutAndChangeScene(SceneName::MusicalScene, false);
}

Task MusicSelectSceneBase::DownloadSong(std::string songName, Action<bool> onFinish) {
  const std::string pack = Song::GetSongCpkName(songName);
  while (true) {
    LoadingViewHold loading = HoldLoadingView();
    // Asked before the load, which changes the answer. Here true means that this round has to
    // fetch the pack, and only then is an expiry date saved below; a pack already on the device
    // keeps the date it has.
    const bool isDownloaded = GetProxy<LoadProxy>().NeedsToDownload(pack);
    const bool suspendsCheck = SuspendsDownloadCheck();
    // The check is off just for the load and comes back before the result is looked at, so a load
    // that fails and waits below does not leave it off.
    if (suspendsCheck) Root::SetDownloadCheckRef(false);
    const auto binder = co_await RequestNewBinder({pack});
    if (suspendsCheck) Root::SetDownloadCheckRef(true);
    // A load that cannot come leaves the task waiting, as the root leads away.
    if (!binder) co_await UntilLedAway{};
    const auto validated = co_await SoundPlayer()->RequestValidateSong(songName);
    const bool isValid = validated && *validated;
    (*binder)->Release();
    // Let go before the question below, so that this hold does not keep the loading view up over
    // the dialog.
    loading.Release();
    if (isValid) {
      if (isDownloaded) m_proxy->SaveExpireDate(songName);
      co_return onFinish(true);
    }

    // The bad pack must go, or the next round would find it present and validate the same data
    // again. The rounds end with a valid song, or when the dialog returns a no or no answer at
    // all.
    m_proxy->EraseExpireDate(songName);
    GetProxy<LoadProxy>().DeleteAsset(pack);
    const auto again =
        co_await DialogBuilder::AskNoTitleYesNo(LocalizationManager::GetText("music_select_scene/download_song"));
    if (!again || !*again) co_return onFinish(false);
  }
}

// The intro

void MusicSelectSceneBase::UpdateBgm() {
  // The held name is taken out first, because PlayIntro returns early when asked for the name it
  // already holds, and the music would not start again.
  const std::string songName = std::exchange(m_introSongName, "");
  if (songName.empty()) return Super::UpdateBgm();
  PlayIntro(songName == IdleMusicName() ? "" : songName);
}

void MusicSelectSceneBase::PlayIntro(std::string songName) {
  const std::string shown = songName.empty() ? IdleMusicName() : songName;
  // The new name is stored before any load starts, so the callback below can tell whether it is
  // still wanted. A repeat of the held name ends here and leaves the music as it is.
  if (std::exchange(m_introSongName, shown) == shown) return;
  if (songName.empty()) {
    if (shown.empty()) return SoundPlayer()->StopBgm(CROSS_FADE_SECONDS);
    return SoundPlayer()->PlayBgm(shown, CROSS_FADE_SECONDS, true);
  }

  const std::string pack = Song::GetIntroCpkName(songName);
  const bool mustDownload = GetProxy<LoadProxy>().NeedsToDownload(pack);
  // The loading view is held only for a pack that has to be downloaded. Otherwise an empty hold
  // supplies the callback, so loaded can be called in both cases.
  const Action<> loaded = (mustDownload ? HoldLoadingView() : LoadingViewHold()).AsCallback();
  PreloadWithNewBinder({pack}, Bind(this, [=, this](const Shared<IAssetsBindable>& binder) {
                         loaded();
                         // If B is chosen while A is loading, the held name is B when A arrives,
                         // so A's binder is released and A does not play. Otherwise the binder
                         // goes to the player along with the song.
                         if (m_introSongName != songName) return binder->Release();
                         SoundPlayer()->PlayIntro(songName, binder, true);
                       }));
}

}  // namespace tunora
