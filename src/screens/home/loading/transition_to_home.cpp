#include "screens/home/loading/transition_to_home.h"

#include "engine/core/log.h"
#include "proxies/event/event_proxy.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/series/series_dto.h"
#include "records/story/story_master_dto.h"
#include "records/user/login_dto.h"

namespace tunora {

DESCRIBE(TransitionToHome) {}

Task TransitionToHome::Forward() {
  co_await Until{[] { return !IsLoading(); }};
  const SceneName next = Transitions.at(m_counter);
  m_counter = next == SceneName::Home ? 0 : m_counter + 1;
  ChangeScene(next, false);
}

DESCRIBE(LoadingSwitcher) {}

Task LoadingSwitcher::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  if (!co_await GetProxy<LoginBonusProxy>().RequestLoginBonus()) co_return;
  co_await LearnOfSeriesRun();
  m_SceneName = ChooseNextScene();
}

// A run that rests between two songs lives on the server only: without its record, the song selection and the menu
// would not know after a restart that the run must go on first.
Task LoadingSwitcher::LearnOfSeriesRun() {
  const auto series = GetProxy<EventProxy>().GetCurrentEventMasterByType(EventMasterDTO::Types::SERIES);
  if (!series) co_return;
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  const auto run = GetProxy<SeriesProxy>().RequestSeries(
      series->Code(), [login](int64_t cardId) { return login->GetCard(cardId); }, login->RoomObjectRates());
  // A refused request: the root has told the player and leads to the title, so the start goes no further.
  if (!co_await run) co_await UntilLedAway{};
}

SceneName LoadingSwitcher::ChooseNextScene() {
  auto& bonusProxy = GetProxy<LoginBonusProxy>();
  const auto& bonuses = bonusProxy.LoginBonusList();
  if (!bonuses || !bonuses->IsExist()) return SceneName::TransitionToHome;
  if (!bonuses->LoginBonusStory()) return SceneName::LoginBonus;

  const auto& story = bonuses->LoginBonusStory()->StoryMaster();
  // A story that this version's masters do not hold cannot be told; its reward is in the present box all the same.
  if (!story) {
    engine::Log::Warning("[LoadingSwitcher] the login bonus tells a story that is not in the masters");
    return SceneName::LoginBonus;
  }
  auto& storyProxy = GetProxy<StoryProxy>();
  storyProxy.LoginBonusProxy = &bonusProxy;
  storyProxy.SetScenarioCode(story->StartScriptName());
  storyProxy.SetStoryMaster(story, false);
  return SceneName::LoginBonusStory;
}

void LoadingSwitcher::OnStart() {
  if (m_SceneName != SceneName::Invalid) ChangeScene(m_SceneName, false);
}

}  // namespace tunora
