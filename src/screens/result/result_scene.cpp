/*
 * Leads through the result pages of a play and then chooses the scene to go to. Prepare takes the
 * result from its proxy, preloads the asset packs the pages draw from, and opens the first page.
 * From then on the pages drive the flow: each sends an event when it is done, and the handlers set
 * in OnStart open the next page or leave. m_pageStatus holds the page being shown, and its end
 * value tells PlayTutorialSequence, which polls it, that the pages are over.
 */
#include "screens/result/result_scene.h"

#include <tuple>

#include "presentation/audio/sound_names.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/play/result_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/encounter/encounter_master_dto.h"
#include "records/encounter/encounter_result_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/play/bonus_reward_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/series/series_result_dto.h"
#include "records/user/login_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/result/common/result_page.h"

namespace tunora {
namespace {

using EncountingStatus = RhythmEndDTO::EncounterResultDTO::EncountingStatus;

constexpr char PAGE_PATH[] = "out_game/result/";
/// By PageStatus.
constexpr const char* PAGE_NAMES[] = {"page1.prefab", "page2.prefab", "page3.prefab", "page4.prefab",
                                      "page_encounter.prefab"};

// A play without an encounter gives NONE, so callers can compare without a null check. They rely
// on the order of the enum: a status above ENCOUNTER_START also proves that the encounter is
// there, which holds as long as NONE does not stand above it.
EncountingStatus EncounterStatusOf(const ResultDTO& result) {
  const auto& encounter = result.RhythmEnd()->EntounterResult();
  return encounter ? encounter->Status() : EncountingStatus::NONE;
}

// Passes over a missing reward or one without an asset name, so the callers need not test for
// either. Names may be added more than once.
void AddReward(PackPaths& packs, const Shared<RewardDTO>& reward) {
  if (reward && !reward->AssetName().empty()) packs.push_back(reward->AssetName());
}

void AddRewards(PackPaths& packs, const auto& rewards) {
  for (const auto& reward : rewards) AddReward(packs, reward);
}

void AddPointRewards(PackPaths& packs, const std::vector<Shared<EventPointRewardMasterDTO>>& masters) {
  for (const auto& master : masters) {
    AddReward(packs, master->Reward());
    AddReward(packs, master->ExReward());
  }
}

void AddEventPacks(PackPaths& packs, const RhythmEndDTO& end) {
  if (const auto& reward = end.EventReward()) {
    AddPointRewards(packs, reward->EventPointRewardMasters());
    AddRewards(packs, reward->RepeatRewards());
    AddRewards(packs, reward->CandidateRepeatRewards());
    const auto& event = reward->EventMaster();
    // A co-op event brings its own pack; LoadBackground looks for its picture under the same
    // condition.
    if (event && event->EventType() == EventMasterDTO::Types::COOP) packs.push_back(event->AssetBundleName());
  }
  if (const auto& rankEvent = end.CharacterRankEvent()) {
    AddPointRewards(packs, rankEvent->EventPointRewardMasters());
    AddRewards(packs, rankEvent->RepeatRewards());
  }
}

}  // namespace

DESCRIBE(ResultScene) {}

// Sets up the chain of pages: first, encounter if there is one, second, third, and from there the
// fourth or the way out. The encounter page comes second on screen although its enum value is
// after the fourth page.
void ResultScene::OnStart() {
  ShowBg();
  AddViewEventHandler(ResultEvent::FinishedPage1, [this] {
    StartTask(ShowPage(ExistsEncounterResult() ? PageStatus::PageEncounter : PageStatus::Page2));
  });
  AddViewEventHandler(ResultEvent::FinishedPageEncounter, [this] { StartTask(ShowPage(PageStatus::Page2)); });
  AddViewEventHandler(ResultEvent::FinishedPage2, [this] { StartTask(ShowPage(PageStatus::Page3)); });
  AddViewEventHandler(ResultEvent::FinishedPage3, &ResultScene::OnFinishedPage3);
  AddViewEventHandler(ResultEvent::FinishedPage4, &ResultScene::GoToNextScene);
}

Task ResultScene::Prepare() {
  // Held in the coroutine's frame, so it lasts until the first page has been set up.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_resultData = GetProxy<ResultProxy>().GetResult();
  while (!m_resultData) co_await NextFrame{};
  co_await RefreshSeries();
  // Must be finished before LoadBackground and ShowPage, which load from these packs.
  // LoadBackground in turn comes before ShowPage, which hands m_bgImage to the page.
  co_await RequestPreload(CreateAssetBundleNames());
  LoadBackground();
  co_await ShowPage(PageStatus::Page1);
}

Task ResultScene::RefreshSeries() {
  const auto series = m_resultData.As<SeriesResultDTO>();
  // Only a series result with an event has anything to request; other plays return at once.
  if (!series || !series->EventMaster()) co_return;
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  // The callback captures login by value and so keeps the login data alive for as long as it is
  // held.
  co_await GetProxy<SeriesProxy>().RequestSeries(
      series->EventMaster()->Code(), [login](int64_t cardId) { return login->GetCard(cardId); },
      login->RoomObjectRates());
}

// Collects the packs for all pages at once, whether or not a page will be shown. Each optional
// part of the result adds its names only if it is there.
PackPaths ResultScene::CreateAssetBundleNames() {
  const ResultDTO& result = *m_resultData;
  PackPaths packs{result.MusicProfileMaster()->JacketAssetBundleName()};
  // The deck is a list of lists; join walks through it slot by slot, and empty slots are passed
  // over.
  for (const auto& slot : result.ResultDeck() | std::views::join) {
    if (!slot) continue;
    packs.push_back(slot->Card()->AssetBundleName());
    packs.push_back(slot->Character()->CharacterMaster()->CharacterCardAssetBundleName());
  }
  std::ranges::copy(result.Reward()->GetItemAssetBundleNames(), std::back_inserter(packs));
  AddRewards(packs, result.ResultRewards());
  AddRewards(packs, result.CharacterRankupRewards());
  for (const auto& card : result.SituationCardMasters()) packs.push_back(card->AssetBundleName());
  AddEventPacks(packs, *result.RhythmEnd());
  // Needs a filled first slot in the first list, since it is read without a check, unlike the
  // slots in the loop above.
  packs.push_back(Voice::GetCpkName(result.ResultDeck().front().front()->Character()->CharacterMaster()->VoiceCode()));

  // Result2Page finds its special event by the same call and takes the icon, frame and gift
  // pictures from it.
  if (const auto special = EventProxy::GetSpecialEventMaster(GetProxy<EventProxy>().CurrentEventMasters())) {
    packs.push_back(special->AssetBundleName());
  }
  // The status test stands in for a null check on the encounter. The pack holds the character
  // picture that ResultEncounterPage shows.
  if (EncounterStatusOf(result) > EncountingStatus::ENCOUNTER_START) {
    const auto& character = result.RhythmEnd()->EntounterResult()->Encounter()->EncounterCharacter();
    packs.push_back(character->EventEncounterCharacterMaster()->EncountResultAssetBundleName());
  }
  if (const auto series = m_resultData.As<SeriesResultDTO>()) {
    for (const auto& music : series->MusicMasters())
      packs.push_back(music->MusicProfileMaster()->JacketAssetBundleName());
  }
  if (const auto encounter = m_resultData.As<EncounterResultDTO>()) {
    AddPointRewards(packs, encounter->EncounterRewards());
    AddRewards(packs, encounter->EncounterRepeatRewards());
  }
  return packs;
}

// Leaves m_bgImage null unless the play belongs to a co-op event and the picture exists, and
// ShowPage then does not touch the page's background.
void ResultScene::LoadBackground() {
  const auto& reward = m_resultData->RhythmEnd()->EventReward();
  if (!reward || !reward->EventMaster() || reward->EventMaster()->EventType() != EventMasterDTO::Types::COOP) return;
  const std::string name = reward->EventMaster()->ResultBgTextureName(reward->CurrentCoopBgName());
  if (AssetsBinder()->HasAsset(name)) m_bgImage = AssetsBinder()->LoadAsset<Sprite>(name);
}

// The status changes before the page is loaded, so it already names the new page during the wait.
// It is also the index into PAGE_NAMES, which has no entry for PageEnd: that value must not be
// passed in. A new page needs its enum value and its name at the same position.
Task ResultScene::ShowPage(PageStatus status) {
  m_pageStatus = status;
  const std::string path = std::string(PAGE_PATH) + PAGE_NAMES[static_cast<int>(status)];
  const Ref<ResultPage> page = co_await RequestChangePage<ResultPage>(path, true);
  page->SetData(m_resultData);
  if (m_bgImage && status != PageStatus::PageEncounter) page->SetBg(m_bgImage);
}

void ResultScene::OnFinishedPage3() {
  // PlayTutorialSequence leads on from here, once the tutorial has come as far as its first card.
  if (IsTutorial() && TutorialStatus() >= TutorialStatuses::CardObtaining) {
    // Only sets the flag that PlayTutorialSequence waits for. That sequence leaves the scene
    // itself, so calling GoToNextScene here too would start a second change.
    m_pageStatus = PageStatus::PageEnd;
  } else if (!IsTutorial() && IsPlayPage4()) {
    StartTask(ShowPage(PageStatus::Page4));
  } else {
    GoToNextScene();
  }
}

// Depends on the order of the statuses and turns false once ResultEnd is reached.
bool ResultScene::IsTutorial() { return TutorialStatus() < TutorialStatuses::ResultEnd; }

// Runs beside the pages and looks at m_pageStatus once a frame until OnFinishedPage3 has set the
// end. Outside the tutorial, or before its card step, it returns at once, and GoToNextScene is
// then called from the page events.
Task ResultScene::PlayTutorialSequence() {
  if (!IsTutorial() || TutorialStatus() < TutorialStatuses::CardObtaining) co_return;
  while (m_pageStatus != PageStatus::PageEnd) co_await NextFrame{};
  TutorialGuide()->Show();
  co_await NextFrame{};
  // The scene moves on without waiting for this request.
  std::ignore = TutorialGuide()->RequestUpdateTutorialStatus(TutorialStatuses::ResultEnd);
  TutorialGuide()->Hide();
  GoToNextScene();
}

// The fourth page is for achievement rewards. It is left out when there are none, when the play
// was not cleared or ran on an auto ticket, and for a series.
bool ResultScene::IsPlayPage4() const {
  return !m_resultData->Reward()->AchieveRewards().empty() && m_resultData->IsClear() &&
         m_resultData->AutoPlay() != ResultDTO::GameData::AutoPlayMode::AUTO_TICKET &&
         !m_resultData.As<SeriesResultDTO>();
}

// Wants exactly ENCOUNTER_START, whereas ExistsEncounterResult wants a status above it, so one
// play cannot satisfy both. The event must also be current and in its encounter period.
bool ResultScene::ExistsNewContact() {
  if (EncounterStatusOf(*m_resultData) != EncountingStatus::ENCOUNTER_START) return false;
  const auto event = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::ENCOUNTER);
  return event && GetProxy<EncounterProxy>().IsEncounterPeriod(event, 0);
}

bool ResultScene::ExistsEncounterResult() const {
  // Both tests are needed: the page casts the result to EncounterResultDTO and reads the encounter
  // without checking either.
  return m_resultData.As<EncounterResultDTO>() && EncounterStatusOf(*m_resultData) > EncountingStatus::ENCOUNTER_START;
}

// The order of the tests is the priority. A series goes to the event page if its event is the
// current co-op event, and otherwise home, whatever else the play brought. After that a new
// contact comes before the return to song selection, which differs for parade songs.
SceneName ResultScene::ChooseNextScene() {
  if (const auto series = m_resultData.As<SeriesResultDTO>()) {
    const auto coop = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::COOP);
    const bool isCoop = coop && series->EventMaster() && coop->Code() == series->EventMaster()->Code();
    return isCoop ? SceneName::EventPage : SceneName::Home;
  }
  if (ExistsNewContact()) return SceneName::Encounter;
  if (m_resultData->MusicProfileMaster()->TermType() == MusicTermTypes::Parade) return SceneName::MusicSelectParade;
  return SceneName::MusicSelect;
}

void ResultScene::GoToNextScene() {
  StopVoice();
  m_pageStatus = PageStatus::PageEnd;
  // The next scene is chosen here, before the fade starts, and not when it ends.
  StartTask(ChangeSceneAfterFade(ChooseNextScene()));
}

Task ResultScene::ChangeSceneAfterFade(SceneName next) {
  // If the fade does not go through, the scene stays as it is. The background put up in OnStart is
  // taken down only after the fade, so its removal is not seen.
  if (!co_await RequestFadeOut()) co_return;
  HideBg();
  ChangeScene(next, false);
}

}  // namespace tunora
