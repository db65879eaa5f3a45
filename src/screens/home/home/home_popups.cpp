// What the home scene shows, one after the other, before the player may use its page.

#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/encounter/encounter_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/series/series_dto.h"
#include "records/system/priority_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/overlays/fade.h"
#include "screens/home/home/home.h"
#include "screens/home/home/home_manager.h"
#include "screens/home/popups/home_info_manager.h"
#include "screens/home/popups/home_reward_dialog.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

Answer<bool> AskAboutResuming(const std::string& question) {
  return DialogBuilder::AskYesNo(GetText("home/music_resume_title"), question);
}

}  // namespace

Task Home::ShowPopups() {
  m_HomeManager->SetUICover(true);
  co_await While([this] { return Fade()->IsFading(); });
  co_await While([this] { return m_isFirstTimeTipsWaiting; });
  co_await CheckResume();
  co_await ShowPriorityMasterControlledPopups();
  m_HomeManager->SetUICover(false);
  m_HomeManager->Live2DFadeIn();
}

Task Home::CheckResume() {
  const Ref<MusicalProxy> play = &GetProxy<MusicalProxy>();
  if (!play->HasResumeData()) co_return;
  if (play->HasKeptEnd()) {
    co_await FinishKeptEnd();
    co_return;
  }
  if (play->IsSeriesResume()) {
    // The server may have counted the song's end before the game was cut off, though it was never kept here. Then
    // there is nothing to take up.
    const std::string eventMasterCode = play->StoredEventMasterCode();
    co_await AskForSeries(eventMasterCode);
    if (GetProxy<SeriesProxy>().SeriesDTO()->PlayStatus() != SeriesDTO::SeriesStatus::InPlay) {
      play->ResetResumeTable();
      co_await LeadOnInSeries(eventMasterCode);
      co_return;
    }
  }
  const auto resumes = std::make_shared<bool>(false);
  co_await ShowResumeConfirmationDialog(resumes);
  if (*resumes) {
    play->PrepareResume();
    FadeOutAndChangeScene(SceneName::MusicalScene, false);
    co_await UntilLedAway{};  // no further pop-up opens while the scene is being left
  }
  if (play->IsSeriesResume()) {
    // The play stays to be taken up until the server has given the series up too: a cancel that does not come leads
    // to the title, and the next start asks again.
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await play->RequestSeriesCancel()) co_await UntilLedAway{};  // the root leads to the title
  }
  play->ResetResumeTable();
}

Task Home::FinishKeptEnd() {
  const Ref<MusicalProxy> play = &GetProxy<MusicalProxy>();
  std::ignore = play->LoadResumeData();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  const std::string eventMasterCode = play->EventMasterCode();
  const bool isSeries = play->IsEventSeries();
  // A series' final result counts from the run as the play knew it: the server's has been let go once it was over.
  Shared<SeriesDTO> series;
  if (isSeries) {
    series = GetProxy<SeriesProxy>().MakeSeries(
        eventMasterCode, play->KeptSeries(), [login](int64_t id) { return login->GetCard(id); },
        login->RoomObjectRates());
  }
  // Home has asked for the encounter as it came in.
  const EncounterProxy& encounters = GetProxy<EncounterProxy>();
  const bool isEncounting = encounters.IsEncounting(play->EventMaster(), EncounterDTO::AdditionalTime);
  LoadingViewHold loading = HoldLoadingView();
  const auto leads = co_await play->RequestKeptEnd(login, &GetProxy<ResultProxy>(), series,
                                                   isEncounting ? encounters.EncounterInfo() : nullptr);
  if (!leads) co_await UntilLedAway{};  // the root leads to the title
  loading.Release();
  using enum MusicalProxy::KeptEndLeads;
  switch (*leads) {
    case Result: FadeOutAndChangeScene(SceneName::Result, false); break;
    case SeriesRest:
      GetProxy<EventProxy>().SetEventData(eventMasterCode);
      FadeOutAndChangeScene(SceneName::MusicInterval, false);
      break;
    case WithoutResult: {
      // Its result went with the answer that the game did not live to read.
      co_await DialogBuilder::ShowNoTitleOk(GetText("home/music_ended_before"));
      if (isSeries) {
        co_await AskForSeries(eventMasterCode);
        co_await LeadOnInSeries(eventMasterCode);
        co_return;
      }
      const Shared<MusicMasterDTO> song = play->MusicMaster();
      const bool isParade = song && song->MusicProfileMaster()->TermType() == MusicTermTypes::Parade;
      FadeOutAndChangeScene(isParade ? SceneName::MusicSelectParade : SceneName::MusicSelect, false);
      break;
    }
  }
  co_await UntilLedAway{};  // no further pop-up opens while the scene is being left
}

Task Home::AskForSeries(std::string eventMasterCode) {
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  const LoadingViewHold loading = HoldLoadingView();
  const auto asked = co_await GetProxy<SeriesProxy>().RequestSeries(
      eventMasterCode, [login](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
  if (!asked) co_await UntilLedAway{};  // the root leads to the title
}

Task Home::LeadOnInSeries(std::string eventMasterCode) {
  // A run that rests before its next song goes on to that rest, as the end would have led; a finished run's result
  // has gone by.
  if (!GetProxy<SeriesProxy>().IsIntervalSeries()) co_return;
  GetProxy<EventProxy>().SetEventData(eventMasterCode);
  FadeOutAndChangeScene(SceneName::MusicInterval, false);
  co_await UntilLedAway{};  // no further pop-up opens while the scene is being left
}

Task Home::ShowResumeConfirmationDialog(std::shared_ptr<bool> resumes) {
  const bool isSeries = GetProxy<MusicalProxy>().IsSeriesResume();
  const std::string resumeQuestion =
      GetText(isSeries ? "home/series_music_resume_message1" : "home/music_resume_message1");
  const std::string discardQuestion =
      GetText(isSeries ? "home/series_music_resume_message2" : "home/music_resume_message2");
  while (true) {
    // A question that goes unanswered is left with the scene.
    const auto resume = co_await AskAboutResuming(resumeQuestion);
    if (!resume) co_return;
    if (*resume) {
      *resumes = true;
      co_return;
    }
    const auto discard = co_await AskAboutResuming(discardQuestion);
    if (!discard) co_return;
    if (*discard) co_return;
  }
}

Task Home::ShowPriorityMasterControlledPopups() {
  using enum PriorityMasterDTO::TargetKind;
  for (const Shared<PriorityMasterDTO>& row : GetPriorityMasters()) {
    if (row->Target() == HOME_POPUP_NOTICE) co_await ShowAnnouncements();
    if (row->Target() == HOME_POPUP_EVENT_INFO) co_await ShowEventInfo();
    if (row->Target() == HOME_POPUP_ONETIME_LOGIN_BONUS) co_await ShowRewardInfo();
  }
}

std::vector<Shared<PriorityMasterDTO>> Home::GetPriorityMasters() {
  const std::string type = std::to_string(static_cast<int>(PriorityMasterDTO::Type::HOME_POPUP));
  auto rows = GetProxy<MasterProxy>().FindMasters<PriorityMasterDTO>("priority_type", type);
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->OrderIndex(); });
  return rows;
}

Task Home::ShowAnnouncements() {
  if (std::exchange(m_IsCreatedAnnouncements, true)) co_return;
  co_await OpenAnnouncements();
  // Read in the pop-up as much as through the button: the news is no longer new.
  m_HomeProxy->SaveAnnounceID();
  m_HomeManager->HideNoticeNew();
}

Task Home::ShowEventInfo() {
  const Ref<HomeInfoManager> manager = std::exchange(m_EventInfoManager, nullptr);
  if (!manager) co_return;
  for (size_t index = 0; index < manager->InfomationDatas().size(); ++index) {
    // A panel that cannot close, as Home goes, leaves the rest unshown.
    co_await manager->Open(index);
  }
  manager->Owner().Destroy();
}

Task Home::ShowRewardInfo() {
  const auto bonuses = std::exchange(m_OnetimeLoginBonuses, {});
  if (bonuses.empty()) co_return;
  const Ref<HomeRewardDialog> dialog = HomeRewardDialog::Create(*AssetsBinder(), GetObject());
  for (const Shared<OnetimeLoginBonusDTO>& bonus : bonuses) {
    dialog->Open(*bonus, IconBuilder());
    co_await While([dialog] { return dialog->IsActiveSelf(); });
  }
}

}  // namespace tunora
