/*
 * Runs a list of animations in turn, each with its own voices and a fade to black behind it. Play
 * loads the voices and shows the object; the end, reported by the animator's state or by a skip,
 * darkens the screen and reaches OnDark, which goes on at once or waits for OnNextAnimation.
 * CheckNextAnimation then moves m_index on and plays again, or releases the voices and finishes.
 * SetUp must come before StartAnimation, and m_index points at the same place in both lists.
 */
#include "screens/home/appeal/home_appeal_animation_manager.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "foundation/utils/utils.h"
#include "records/home/appeal_animation_dto.h"
#include "screens/home/appeal/home_appeal_voice_data.h"

namespace tunora {
namespace {

constexpr float FADE_SECONDS = 0.4f;
/// Of the animation's length: a tap skips to its end.
constexpr float ALMOST_OVER = 0.99f;  // a fraction of the clip

}  // namespace

DESCRIBE(AppealAnimationEndBehaviour) {}

void AppealAnimationEndBehaviour::OnStateUpdate(Animator& animator) {
  if (m_doneFinishFunc || animator.NormalizedTime() < 1) return;
  const auto manager = animator.GetComponentInParent<HomeAppealAnimationManager>();
  if (!manager) return;
  // Set only once a manager has been found, so a missing parent is looked for again on the next
  // update.
  m_doneFinishFunc = true;
  manager->OnAnimationFinish();
}

DESCRIBE(HomeAppealAnimationManager) {
  REQUIRED_FIELDS(m_Button, m_Image, m_SkipButton, m_AppealCamera, m_Canvas);
  ACTIONS(OnTap, OnAllSkip);
}

void HomeAppealAnimationManager::SetUp(std::vector<Ref<GameObject>> animations,
                                       std::vector<Shared<AppealAnimationDTO>> records, Action<> finish) {
  m_AnimList = std::move(animations);
  m_DtoList = std::move(records);
  m_finish = std::move(finish);
  SetInputEnabled(false);
  if (m_AnimList.empty() || m_DtoList.empty()) Utils::Call(m_finish);
}

void HomeAppealAnimationManager::SetInputEnabled(bool isEnabled) {
  m_Button->SetActive(isEnabled);
  m_SkipButton->SetActive(isEnabled);
}

void HomeAppealAnimationManager::StartAnimation() {
  if (m_index < std::ssize(m_AnimList)) StartTask(Play());
}

Task HomeAppealAnimationManager::Play() {
  const Shared<AppealAnimationDTO> record = m_DtoList.at(m_index);
  SetInputEnabled(false);
  LoadingViewHold loading = HoldLoadingView();
  // The previous animation's voices go before the next ones are requested, so two sets are not
  // held together.
  co_await ReleaseVoices();
  const auto voices = co_await RequestNewBinder(VoicePacksOf(*record));
  if (!voices) co_return;
  // Kept in a member so that ReleaseVoices can let go of them after this task has ended.
  m_HoldableVoices = *voices;

  m_AnimList[m_index]->SetActive(true);
  m_currentAnim = m_AnimList[m_index]->GetComponentInChildren<Animator>();
  DispatchViewEvent(WatchedRecommendMovie, record);
  loading.Release();
  SetInputEnabled(true);
}

PackPaths HomeAppealAnimationManager::VoicePacksOf(const AppealAnimationDTO& record) {
  if (!record.HasVoice()) return {};
  const auto data = AssetsBinder()->LoadAsset<HomeAppealVoiceData>(record.VoiceData());
  return data ? data->VoiceCpkList() : PackPaths();
}

Task HomeAppealAnimationManager::ReleaseVoices() {
  StopVoice();
  co_await NextFrame{};
  // The member is emptied before the release, so the same voices cannot be released twice.
  if (const auto voices = std::exchange(m_HoldableVoices, nullptr)) voices->Release();
  co_await NextFrame{};
}

void HomeAppealAnimationManager::OnTap() {
  // The last hundredth still plays, so the end comes through AppealAnimationEndBehaviour: a 10
  // second clip goes on from 9.9.
  if (m_currentAnim) m_currentAnim->PlayFrom(m_currentAnim->StateName(), ALMOST_OVER);
}

void HomeAppealAnimationManager::OnAllSkip() {
  if (!m_currentAnim) return;
  // Speed 0 holds the picture still while the screen darkens.
  m_currentAnim->SetSpeed(0);
  OnAnimationFinish();
}

void HomeAppealAnimationManager::OnAnimationFinish() {
  // Once: a skip may come during the fade that follows the animation's own end.
  if (std::exchange(m_currentAnim, nullptr)) FadeOut(Bind(this, &HomeAppealAnimationManager::OnDark));
}

void HomeAppealAnimationManager::OnDark() {
  m_AnimList[m_index]->SetActive(false);
  SetInputEnabled(false);
  if (m_DtoList[m_index]->MusicProfileMaster()) {
    m_Canvas->SetActive(false);
    return DispatchViewEvent(MesMusicInfo, m_index);
  }
  CheckNextAnimation();
  DispatchViewEvent(MesMusicInfo, NO_SONG);
}

void HomeAppealAnimationManager::OnNextAnimation() {
  m_Canvas->SetActive(true);
  CheckNextAnimation();
}

void HomeAppealAnimationManager::CheckNextAnimation() {
  if (m_index + 1 >= std::ssize(m_AnimList)) {
    StartTask(GotoPreScene());
    return;
  }
  // The index moves on only after the fade, so until then it still names the animation that has
  // ended.
  FadeIn(Bind(this, [this] {
    ++m_index;
    StartAnimation();
  }));
}

Task HomeAppealAnimationManager::GotoPreScene() {
  co_await ReleaseVoices();
  FadeIn(m_finish);
}

void HomeAppealAnimationManager::FadeCover(float from, float to, Action<> onFinish) {
  Tweens::KillAll(m_Image);
  // Sets the start value, as the fade before may have been cut off halfway.
  m_Image->SetAlpha(from);
  Tweens::Fade(m_Image, to, FADE_SECONDS).SetEase(Ease::Linear).OnComplete(std::move(onFinish));
}

}  // namespace tunora
