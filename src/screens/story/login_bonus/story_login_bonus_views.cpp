#include "screens/story/login_bonus/story_login_bonus_views.h"

#include "engine/animation/tweens.h"
#include "presentation/audio/se.h"
#include "presentation/audio/se_manager.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"
#include "screens/home/login_bonus/login_bonus_item.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

constexpr float TAP_BLINK_SECONDS = 0.8f;

/// The title picture, when the bonus has one; a missing one leaves the picture empty.
template <class Show>
Task LoadTitle(SceneBase& view, Show show) {
  VazararovManager* manager = VazararovManager::I();
  if (!manager) co_return;
  if (const std::string bundle = manager->GetLoginBonusTitleAssetBundleName(); !bundle.empty()) {
    co_await view.RequestPreload({bundle});
  }
  const std::string asset = manager->GetLoginBonusTitleAssetName();
  if (asset.empty()) co_return;
  if (const auto sprite = co_await AssetAnswer<Sprite>(view, asset); sprite && *sprite) show(*sprite);
}

/// A card lives inside the scripted scene, which goes on without it: it lets go of its own packs and sounds only. The
/// end of a whole scene would also stop every task that scenes prepare in, a card's own among them, and take the
/// voice analyser from the story's speaking models.
void LeaveTheSceneAsItIs(SceneBase& view, const Shared<IAssetsBindable>& binder) {
  if (binder) binder->Release();
  if (const auto sounds = view.SeManager()) sounds->StopAll();
}

}  // namespace

DESCRIBE(StoryLoginBonusTitleView) {
  REQUIRED_FIELDS(titleSpriteRenderer, tapText, durationText);
  ACTIONS(ShowTapText);
}

Task StoryLoginBonusTitleView::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await LoadTitle(*this,
                     [renderer = titleSpriteRenderer](const Shared<Sprite>& sprite) { renderer->SetSprite(sprite); });
}

void StoryLoginBonusTitleView::OnStart() {
  if (VazararovManager* manager = VazararovManager::I()) durationText->SetText(manager->GetLoginBonusDurationString());
}

void StoryLoginBonusTitleView::OnDestroy() { LeaveTheSceneAsItIs(*this, m_assetsBinder); }

void StoryLoginBonusTitleView::ShowTapText() {
  tapText->SetEnabled(true);
  Tweens::Fade(Ref<Drawable>(tapText), 0, TAP_BLINK_SECONDS).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
  durationText->SetEnabled(true);
}

DESCRIBE(StoryLoginBonusRewardView) {
  REQUIRED_FIELDS(titleImage, tapToContinueImage, durationText, rewardGO, messageText, m_RewardItem);
  ACTIONS(OnTap);
}

Task StoryLoginBonusRewardView::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  VazararovManager* manager = VazararovManager::I();
  if (manager && manager->GetLoginBonusRewardDTO()) {
    co_await RequestPreload({manager->GetLoginBonusRewardDTO()->AssetName()});
  }
  co_await LoadTitle(*this, [image = titleImage](const Shared<Sprite>& sprite) {
    image->SetSprite(sprite);
    image->SetEnabled(true);
  });
}

void StoryLoginBonusRewardView::OnStart() {
  VazararovManager* manager = VazararovManager::I();
  if (!manager) return;
  durationText->SetText(manager->GetLoginBonusDurationString());
  messageText->SetText(manager->GetLoginBonusRewardText());
  if (const Shared<RewardDTO> reward = manager->GetLoginBonusRewardDTO()) {
    IconBuilder()->CreateIconL(rewardGO, reward, -1);
    m_RewardItem->SetInfo(false, reward->GainQuantity());
  }
  PlaySe(SE::COM_POPUP);
  StartTask(ShowTapToContinue());
}

Task StoryLoginBonusRewardView::ShowTapToContinue() {
  co_await Seconds{TAP_DELAY};
  tapToContinueImage->SetEnabled(true);
}

void StoryLoginBonusRewardView::OnDestroy() { LeaveTheSceneAsItIs(*this, m_assetsBinder); }

void StoryLoginBonusRewardView::OnTap() {
  if (OnTapCallback && tapToContinueImage->IsEnabled()) OnTapCallback();
}

}  // namespace tunora
