#pragma once

#include "proxies/story/story_proxy.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/story/stage/story_script_loader.h"

namespace tunora {

class GameSkipDialog;
class MusicProfileMasterDTO;
class StoryRewardPopup;
class StoryRewardsDTO;

/// Plays one script of the story that the story proxy holds: the part before its song, the part after it, or a story
/// without a song. At the end it offers the song, asks the server for the clear rewards, shows them and goes back to
/// the scene that called it. A caller fills the proxy (StoryProxy::SetStoryMaster) and calls this scene.
class VazararovScene : public UISceneBase {
  COMPONENT(VazararovScene, UISceneBase);

 public:
  static constexpr char TutorialStoryMasterCode[] = "story_20_0000_0001";

  bool IsPlaying() const { return m_isPlaying; }

  Ref<GameSkipDialog> m_gameSkipDialog;
  Ref<StoryRewardPopup> m_storyRewardPopUp;

 protected:
  Task Prepare() override;
  Task PrepareTutorialSequence() override;
  Task PlayTutorialSequence() override;
  void OnStart() override;
  void UpdateBgm() override {}

 private:
  Task PreloadScenarioText();
  Task PreloadAndUnpackAssets();
  void CreateVazararovSystem();
  void PushStoryReadingEvent();
  void OnVazararovEnd();
  /// A script that stops with an error, or that could not start: back to the caller with nothing sent.
  void OnVazararovError();
  void ShowSkipDialog(Action<> onPlay, Action<> onSkip);
  void GotoMusical();
  void GotoAfterStory();
  Task RequestStoryReward();
  void ReturnScene();
  Task TutorialSequence1();
  Task TutorialSequence2();
  /// The tutorial's reward pop-up, when there are rewards, until the player's cancel ends the story.
  Task ShowTutorialRewards(Shared<StoryRewardsDTO> rewards, bool enableMoveMusicSelectButton);
  void OnGotoGame(Shared<MusicProfileMasterDTO> music);

  /// The script pack and its assets; only the story's own pack is unpacked from the script binder.
  StoryScriptLoader m_loader{StoryScriptLoader::ScriptUnpack::ScriptPack};
  Ref<StoryProxy> m_proxy;
  bool m_isPlaying = true;
};

}  // namespace tunora
