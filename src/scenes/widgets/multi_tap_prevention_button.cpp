/*
 * Guards clicks with one flag per button and one shared by all these buttons. Both entry points go
 * through ChkMultiTap, which sets the flags, runs the click and frees them at once or after
 * ReleaseWait; OnDisable frees them if the button goes away meanwhile.
 */
#include "scenes/widgets/multi_tap_prevention_button.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "presentation/audio/game_audio_manager.h"

namespace tunora {

DESCRIBE(MultiTapPreventionButton) { FIELDS(m_IsDelay, m_IsMultiTapPrevention, m_PlaySeName, m_WaitFrame); }

void MultiTapPreventionButton::OnStart() {
  Super::OnStart();
  const int rate = FrameLoop::TargetRate();
  // Turns frames into seconds: 10 frames at a rate of 60 give about 0.17. Without a positive rate
  // the wait is 0.
  m_WaitTime = rate > 0 ? m_WaitFrame / static_cast<float>(rate) : 0;
}

// A button's click submits it, and a second check there would find this click in progress: go past it.
void MultiTapPreventionButton::OnPointerClick(const PointerEvent& /*event*/) {
  ChkMultiTap([this] { Super::OnSubmit(); });
}

void MultiTapPreventionButton::OnSubmit() {
  ChkMultiTap([this] { Super::OnSubmit(); });
}

void MultiTapPreventionButton::ChkMultiTap(const Action<>& action) {
  if ((s_CommonClickFlg && m_IsMultiTapPrevention) || (m_OnClicked && m_IsDelay)) return;
  if (m_PlaySeName != "NONE") {
    if (const auto audio = GameAudioManager::Instance()) audio->PlaySe(m_PlaySeName);
  }
  m_OnClicked = true;
  s_CommonClickFlg = true;
  // A listener may leave the scene and take this button with it.
  const Ref<MultiTapPreventionButton> self = this;
  action();
  // The button's own flag went with it, but the shared one would go on blocking the other buttons.
  if (!self) {
    s_CommonClickFlg = false;
    return;
  }
  if (m_IsDelay && Owner().IsActiveInHierarchy()) {
    m_ReleaseTask = StartTask(ReleaseWait());
  } else {
    Release();
  }
}

Task MultiTapPreventionButton::ReleaseWait() {
  float elapsed = 0;
  bool waiting = true;
  while (waiting) {
    // Checked before the frame is awaited, so even a wait of 0 holds the flags for one frame.
    if (elapsed >= m_WaitTime) waiting = false;
    elapsed += Time::Delta();
    co_await NextFrame{};
  }
  Release();
}

void MultiTapPreventionButton::Release() {
  m_OnClicked = false;
  s_CommonClickFlg = false;
}

void MultiTapPreventionButton::OnDisable() {
  Super::OnDisable();
  // Without a click of its own, a set shared flag belongs to another button and must stay.
  if (!m_OnClicked) return;
  m_ReleaseTask.Stop();
  Release();
}

}  // namespace tunora
