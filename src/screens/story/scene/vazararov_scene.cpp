#include "screens/story/scene/vazararov_scene.h"

#include "engine/assets/prefab.h"
#include "engine/assets/text_asset.h"
#include "foundation/async/until_called.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/story/story_resources.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/story/story_dto.h"
#include "records/system/remove_new_mark_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/root/root.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/story/scene/game_skip_dialog.h"
#include "screens/story/scene/preload_param.h"
#include "screens/story/scene/story_reward_popup.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/stage/vazararov.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

using StoryStates = StoryProxy::StoryStates;

/// Holds the root's download check back while the scene loads, however its preparation ends.
struct DownloadCheckHold {
  DownloadCheckHold() { Root::SetDownloadCheckRef(false); }
  ~DownloadCheckHold() { Root::SetDownloadCheckRef(true); }
  DownloadCheckHold(const DownloadCheckHold&) = delete;
  DownloadCheckHold& operator=(const DownloadCheckHold&) = delete;
};

}  // namespace

DESCRIBE(VazararovScene) { REQUIRED_FIELDS(m_gameSkipDialog, m_storyRewardPopUp); }

template <class T>
Ref<T> VazararovScene::CreatePrefabGameObject(const Shared<Prefab>& prefab, const Ref<GameObject>& parent) {
  const Ref<GameObject> object = Instantiate(prefab, parent);
  object->SetName(std::string(T::StaticComponentType().Name()));
  return object->GetComponent<T>();
}

Task VazararovScene::Prepare() {
  m_proxy = &GetProxy<StoryProxy>();
  const LoadingViewHold loading = HoldLoadingView();
  const DownloadCheckHold downloadCheck;
  co_await Super::Prepare();
  co_await PreloadScenarioText();
  co_await PreloadAndUnpackAssets();
  m_proxy->ClearResourceNames();
  GetProxy<MusicalProxy>().ResetResumeTable();
}

AsyncWaitObject<Shared<IAssetsBindable>> VazararovScene::PreloadIntoNewBinder(const PackPaths& paths) {
  const auto loaded = AsyncWaitObject<Shared<IAssetsBindable>>::Create();
  PreloadWithNewBinder(paths, loaded.Setter());
  return loaded;
}

Task VazararovScene::PreloadScenarioText() {
  if (m_proxy->ScenarioCode().empty()) co_return;
  const Shared<IAssetsBindable> binder = co_await PreloadIntoNewBinder({m_proxy->ScriptAssetBundleName()});
  co_await UntilCalled([&](auto done) { AddAssetsBinderWait(ScriptAssetsBinder, binder, done); });

  const Shared<IAssetsBinder> scripts = GetAssetsBinder(ScriptAssetsBinder);
  co_await UntilCalled([&](auto done) { scripts->UnpackAssetBundles({m_proxy->ScriptAssetBundleName()}, done); });
  m_scriptTextAsset = scripts->GetUnpackedAsset<TextAsset>(m_proxy->ScriptFileName());
  m_speechTextAsset = scripts->GetUnpackedAsset<TextAsset>(m_proxy->ScriptTextFileName());
  const auto resources = scripts->GetUnpackedAsset<TextAsset>(m_proxy->ScriptResourceFileName());
  m_proxy->CreateResourceNames(resources ? resources->Text() : "", true);
}

Task VazararovScene::PreloadAndUnpackAssets() {
  if (m_proxy->ScenarioCode().empty()) co_return;
  const Shared<IAssetsBindable> binder = co_await PreloadIntoNewBinder(m_proxy->PreloadNames());
  co_await UntilCalled([&](auto done) { AddAssetsBinderWait(UnpackAssetsBinder, binder, done); });

  const Shared<IAssetsBinder> assets = GetAssetsBinder(UnpackAssetsBinder);
  int waiting = 2;
  assets->UnpackAssetBundles(m_proxy->UnpackAssetBundleNames(), [&waiting] { --waiting; });
  assets->Unpack(m_proxy->UnpackAssetNames(), [&waiting] { --waiting; });
  co_await Until{[&] { return waiting == 0; }};
}

void VazararovScene::OnStart() {
  if (m_proxy->ScenarioCode().empty()) {
    m_isPlaying = false;
    FadeOutAndReturnScene(false);
    return;
  }
  PushStoryReadingEvent();
  AddViewEventHandler("PreloadAssetBundle", &VazararovScene::OnPreloadAssetBundle);
  AddViewEventHandler("gotoGame", &VazararovScene::OnGotoGame);
  CreateVazararovSystem();
}

void VazararovScene::CreateVazararovSystem() {
  const Shared<IAssetsBinder> binder = GetAssetsBinder(UnpackAssetsBinder);
  const auto prefab = binder->GetUnpackedAsset<Prefab>(StoryResources::VazararovPrefabName);
  const Ref<Vazararov> vazararov = prefab ? CreatePrefabGameObject<Vazararov>(prefab, GetObject()) : nullptr;
  VazararovManager::OnVazararovEnd(Bind(this, &VazararovScene::OnVazararovEnd));
  VazararovManager::OnVazararovError(Bind(this, &VazararovScene::OnVazararovError));
  VazararovManager* manager =
      vazararov ? vazararov->Create(binder.Get(), m_proxy.Get(), m_scriptTextAsset ? m_scriptTextAsset->Text() : "",
                                    m_speechTextAsset ? m_speechTextAsset->Text() : "", m_proxy->ScriptTextFileName())
                : nullptr;
  m_scriptTextAsset = nullptr;
  m_speechTextAsset = nullptr;
  if (!manager) {
    CoreDebug::LogError("[VazararovScene] The scripted scene could not be made.");
    return OnVazararovError();
  }
  vazararov->AddAudioManager(SoundPlayer());
  UpdatePillarbox();
  m_isPlaying = true;
}

void VazararovScene::PushStoryReadingEvent() {
  if (m_proxy->StoryState() != StoryStates::Befor) return;
  GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::StoryReading, m_proxy->StoryMasterCode());
}

void VazararovScene::OnVazararovEnd() {
  m_isPlaying = false;
  switch (m_proxy->StoryState()) {
    case StoryStates::Befor:
      if (m_proxy->ExistsStoryMusic()) {
        return ShowSkipDialog(Bind(this, &VazararovScene::GotoMusical), Bind(this, &VazararovScene::GotoAfterStory));
      }
      break;
    case StoryStates::After: break;
    default: return;
  }
  StartTask(RequestStoryReward());
}

void VazararovScene::OnVazararovError() {
  // A tutorial sequence that waits for the end keeps waiting: the scene is leaving, and the tutorial step stays
  // unreported.
  m_proxy->ChangeStoryState(StoryStates::End);
  FadeOutAndReturnScene(false);
}

void VazararovScene::ShowSkipDialog(Action<> onPlay, Action<> onSkip) {
  const auto& story = m_proxy->StoryMasterDTO();
  const auto& music = story->MusicMaster() ? story->MusicMaster()->MusicProfileMaster() : nullptr;
  const auto open = Bind(this, [this, story, onPlay = std::move(onPlay), onSkip = std::move(onSkip)] {
    const Ref<GameSkipDialog> dialog = Clone(m_gameSkipDialog, GetObject());
    dialog->SetActive(false);
    dialog->Open(m_proxy->IsNew(), IsDuringTutorial(), story, onPlay, onSkip);
  });
  if (music) {
    Preload({music->JacketAssetBundleName()}, open);
  } else {
    open();
  }
}

void VazararovScene::GotoMusical() {
  GetProxy<MusicalProxy>().SetStoryMusicMasterCode(m_proxy->StoryMusicCode(), *m_proxy->StoryMasterDTO());
  m_proxy->ChangeStoryState(StoryStates::Musical);
  FadeOutAndChangeScene(SceneName::MusicalScene, false);
}

void VazararovScene::GotoAfterStory() {
  VazararovManager::TurnAutoSkip(false);
  m_proxy->ChangeStoryState(StoryStates::After);
  FadeOutAndChangeScene(SceneName::VazararovScene, false);
}

Task VazararovScene::RequestStoryReward() {
  Shared<StoryRewardsDTO> rewards;
  {
    const LoadingViewHold loading = HoldLoadingView();
    const auto cleared = AsyncWaitObject<Shared<StoryRewardsDTO>>::Create();
    m_proxy->RequestStoryReward(m_proxy->StoryMasterCode(), cleared.Setter());
    rewards = co_await cleared;
    if (m_proxy->IsNew()) {
      co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
          RemoveNewMarkDTO::Category::StoryMaster, m_proxy->StoryMasterCode(), GetProxy<UserProxy>().LoginInfo());
    }
  }
  if (!rewards || rewards->Rewards().empty()) co_return ReturnScene();
  m_storyRewardPopUp->SetCancelCallback(Bind(this, &VazararovScene::ReturnScene));
  m_storyRewardPopUp->SetActive(true);
  m_storyRewardPopUp->Open(rewards, IconBuilder(), true);
}

void VazararovScene::ReturnScene() {
  m_proxy->ChangeStoryState(StoryStates::End);
  FadeOutAndReturnScene(false);
}

void VazararovScene::OnPreloadAssetBundle(Shared<PreloadParam> param) {
  const std::vector<std::string> names = param->AssetBundleNames();
  Preload(PackPaths(names.begin(), names.end()), param->FinishCallback());
}

void VazararovScene::OnGotoGame(Shared<MusicProfileMasterDTO> music) {
  if (music) GetProxy<MusicSelectProxy>().PushSelectedMusic(music->Code());
  FadeOutAndChangeScene(SceneName::MusicSelect, false);
}

Task VazararovScene::PrepareTutorialSequence() {
  m_proxy = &GetProxy<StoryProxy>();
  if (static_cast<int>(TutorialStatus()) <= static_cast<int>(TutorialStatuses::StoryEnd1) &&
      m_proxy->StoryState() != StoryStates::After) {
    m_proxy->SetStoryMasterCode(TutorialStoryMasterCode, true);
  } else {
    m_proxy->ChangeStoryState(StoryStates::Tutorial);
  }
  co_return;
}

Task VazararovScene::PlayTutorialSequence() {
  if (m_proxy->StoryState() != StoryStates::Tutorial) co_return;
  if (static_cast<int>(TutorialStatus()) < static_cast<int>(TutorialStatuses::CardObtaining)) {
    co_await TutorialSequence1();
  } else {
    co_await TutorialSequence2();
  }
}

Task VazararovScene::TutorialSequence1() {
  co_await Until{[this] { return !m_isPlaying; }};
  const Ref<tunora::TutorialGuide> guide = TutorialGuide();
  guide->Show();
  co_await NextFrame{};
  Shared<StoryRewardsDTO> rewards;
  {
    const LoadingViewHold loading = HoldLoadingView();
    rewards = co_await guide->RequestUpdateStoryEnd();
  }
  guide->Hide();
  if (rewards && !rewards->Rewards().empty()) {
    m_storyRewardPopUp->SetCancelCallback(Bind(this, [this] {
      m_isRewardPopupOpen = false;
      m_proxy->ChangeStoryState(StoryStates::End);
    }));
    m_storyRewardPopUp->SetActive(true);
    m_isRewardPopupOpen = true;
    m_storyRewardPopUp->SetTutorialDescription();
    m_storyRewardPopUp->Open(rewards, IconBuilder(), false);
  }
  co_await Until{[this] { return !m_isRewardPopupOpen; }};
  {
    const LoadingViewHold loading = HoldLoadingView();
    co_await guide->RequestUpdateTutorialStatus(TutorialStatuses::StoryEnd1);
  }
  FadeOutAndChangeScene(SceneName::Story, false);
}

Task VazararovScene::TutorialSequence2() {
  co_await Until{[this] { return !m_isPlaying; }};
  const Ref<tunora::TutorialGuide> guide = TutorialGuide();
  guide->Show();
  co_await NextFrame{};
  {
    const LoadingViewHold loading = HoldLoadingView();
    co_await guide->RequestUpdateStoryEnd2();
  }
  UpdateHeader();
  guide->Hide();
  const auto rewards = GetProxy<TutorialProxy>().CreateGrowthPointReward(GetProxy<UserProxy>());
  if (rewards && !rewards->Rewards().empty()) {
    m_storyRewardPopUp->SetCancelCallback(Bind(this, [this] {
      m_isRewardPopupOpen = false;
      m_proxy->ChangeStoryState(StoryStates::End);
    }));
    m_storyRewardPopUp->SetActive(true);
    m_isRewardPopupOpen = true;
    m_storyRewardPopUp->SetTutorialDescription();
    m_storyRewardPopUp->Open(rewards, IconBuilder(), true);
  }
  co_await Until{[this] { return !m_isRewardPopupOpen; }};
  {
    const LoadingViewHold loading = HoldLoadingView();
    co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
        RemoveNewMarkDTO::Category::StoryMaster, m_proxy->StoryMasterCode(), GetProxy<UserProxy>().LoginInfo());
  }
  ReturnScene();
}

}  // namespace tunora
