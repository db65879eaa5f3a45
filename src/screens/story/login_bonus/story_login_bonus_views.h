#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

class LoginBonusItem2;

/// The title card of a login-bonus story: its picture and period, and then a blinking prompt to tap.
class StoryLoginBonusTitleView : public UISceneBase {
  COMPONENT(StoryLoginBonusTitleView, UISceneBase);

 public:
  /// Once the title has been shown.
  void ShowTapText();

  Ref<Text> durationText;

 protected:
  Task Prepare() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<SpriteRenderer> titleSpriteRenderer;
  Ref<Text> tapText;
};

/// The reward card at the end of a login-bonus story. A tap leads on only once its prompt has appeared.
class StoryLoginBonusRewardView : public UISceneBase, public ILoginBonusRewardView {
  COMPONENT(StoryLoginBonusRewardView, UISceneBase);

 public:
  static constexpr float TAP_DELAY = 1.8f;  // seconds

  void OnTap();
  void SetOnTapCallback(Action<> callback) override { OnTapCallback = std::move(callback); }

  Action<> OnTapCallback;

 protected:
  Task Prepare() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Task ShowTapToContinue();

  Ref<Image> titleImage;
  Ref<Image> tapToContinueImage;
  Ref<Text> durationText;
  Ref<GameObject> rewardGO;
  Ref<Text> messageText;
  Ref<LoginBonusItem2> m_RewardItem;
};

}  // namespace tunora
