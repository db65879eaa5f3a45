/*
 * Plays the scripted scene of a story bonus, then hands over to the LoginBonus scene. Prepare
 * loads the script and its assets, and jumps on if the list holds no story. Otherwise OnStart
 * builds the stage, and both its end and its error lead to LeaveForLoginBonus.
 */
#include "screens/home/login_bonus/login_bonus_story.h"

#include "proxies/login_bonus/login_bonus_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/login_bonus/login_bonus_list_dto.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

DESCRIBE(LoginBonusStory) {}

Task LoginBonusStory::Prepare() {
  // Both preload steps below dereference this, so it is set before anything is awaited.
  m_storyProxy = &GetProxy<StoryProxy>();
  LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await PreloadScenarioText();
  co_await PreloadAndUnpackAssets();

  m_loginBonusList = GetProxy<LoginBonusProxy>().LoginBonusList();
  if (m_loginBonusList && m_loginBonusList->LoginBonusStory()) co_return;
  // The login bonus scene takes the loading view down.
  loading.Release();
  JumpScene(SceneName::LoginBonus);
}

Task LoginBonusStory::PreloadScenarioText() { return m_loader.PreloadScenarioText(*this, *m_storyProxy); }

Task LoginBonusStory::PreloadAndUnpackAssets() { return m_loader.PreloadAndUnpackAssets(*this, *m_storyProxy); }

void LoginBonusStory::OnStart() {
  // Without a scenario code there is nothing to stage, so the scene moves straight on.
  if (m_storyProxy->ScenarioCode().empty()) return FadeOutAndChangeScene(SceneName::LoginBonus, false);
  CreateVazararovSystem();
}

void LoginBonusStory::CreateVazararovSystem() {
  // Both callbacks are set before the stage is created, so a script that ends or fails early still
  // finds its way out.
  VazararovManager::OnVazararovEnd(Bind(this, &LoginBonusStory::LeaveForLoginBonus));
  VazararovManager::OnVazararovError(Bind(this, &LoginBonusStory::LeaveForLoginBonus));
  if (!m_loader.CreateStage(*this, *m_storyProxy, SoundPlayer())) {
    CoreDebug::LogError("[LoginBonusStory] The scripted scene could not be made.");
    return LeaveForLoginBonus();
  }
  UpdatePillarbox();
}

void LoginBonusStory::LeaveForLoginBonus() {
  m_storyProxy->LoginBonusProxy = nullptr;
  FadeOutAndChangeScene(SceneName::LoginBonus, false);
}

}  // namespace tunora
