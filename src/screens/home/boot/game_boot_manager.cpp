/*
 * Shows two logos behind a cover that clears and closes again, then goes to the title scene.
 * StartLogo awaits one ChangeState per logo, which sets the objects, clears the cover, plays a
 * voice if asked, waits and covers again. OnPointerDown shares m_tweener, m_elapsedTime,
 * m_waitTime and m_fadeOutTime with those steps, and so shortens them from outside.
 */
#include "screens/home/boot/game_boot_manager.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/graphics/image.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "screens/home/boot/title_voices.h"

namespace tunora {
namespace {

constexpr float FADE_SECONDS = 0.7f;
constexpr float HOLD_SECONDS = 0;

void ApplyOrientation(const SystemSettingDTO& setting) {
  if (setting.IsRotateAuto()) return Device::Current().SetAutoRotation(true);
  // With none of these settings the device's rotation stays as it was.
  if (setting.IsRotateLSD() || setting.IsRotateRSD()) Device::Current().SetAutoRotation(false);
}

}  // namespace

DESCRIBE(GameBootManager) {
  REQUIRED_FIELDS(logos, cautions, fade);
  ACTIONS(ChangeNextScene);
}

Task GameBootManager::Prepare() { co_await SoundPlayer()->RequestInitForTitle(); }

void GameBootManager::OnStart() {
  StartTask(StartLogo());
  ApplyOrientation(*GetProxy<SystemSettingProxy>().SystemSetting());
}

void GameBootManager::OnPointerDown(const PointerEvent&) {
  // Zero makes the coming fade-out instant; ChangeState sets the time anew, so the next logo fades
  // at full length.
  m_fadeOutTime = 0;
  m_elapsedTime = m_waitTime;
  // The member is emptied before Complete runs, so a fade that starts in answer to it is not wiped
  // out.
  std::exchange(m_tweener, {}).Complete();
}

std::string GameBootManager::GetVoiceCode(std::string_view suffix) {
  return TitleVoices::Choose(suffix, GetProxy<TutorialProxy>().IsDuringTutorialForTitle());
}

Task GameBootManager::StartLogo() {
  co_await ChangeState(State::Logo1, FADE_SECONDS, FADE_SECONDS, HOLD_SECONDS, TitleVoices::LOGO_CALL);
  co_await ChangeState(State::Logo2, FADE_SECONDS, FADE_SECONDS, HOLD_SECONDS, "");
  ChangeNextScene();
}

Task GameBootManager::ChangeState(State nextState, float fadeOutTime, float fadeInTime, float waitTime,
                                  std::string voiceSuffix) {
  m_fadeOutTime = fadeOutTime;
  SetNextState(nextState);
  co_await FadeCover(0, fadeInTime);
  if (!voiceSuffix.empty()) PlayVoice(TitleVoices::SHEET_NAME, GetVoiceCode(voiceSuffix));
  co_await WaitLogo(waitTime);
  // Reads the member and not the parameter, as a touch may have set it to 0 since.
  co_await FadeCover(1, m_fadeOutTime);
}

void GameBootManager::SetNextState(State nextState) {
  logos.at(0)->SetActive(nextState == State::Logo1);
  logos.at(1)->SetActive(nextState == State::Logo2);
  cautions->SetActive(nextState == State::Caution);
}

Task GameBootManager::FadeCover(float alpha, float seconds) {
  // The logos are never held, so the cover lingers near clear to leave time for reading them.
  m_tweener = Tweens::Fade(fade, alpha, seconds).SetEase(alpha == 0 ? Ease::OutCubic : Ease::InCubic);
  co_await m_tweener;
}

Task GameBootManager::WaitLogo(float waitTime) {
  m_waitTime = waitTime;
  // A wait of 0 seconds passes straight through, without giving up a frame.
  while (m_elapsedTime < m_waitTime) {
    m_elapsedTime += Time::Delta();
    co_await NextFrame{};
  }
  m_elapsedTime = 0;
}

}  // namespace tunora
