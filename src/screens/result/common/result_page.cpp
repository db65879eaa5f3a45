/*
 * Holds the steps from which result pages build their sequence: waiting for data, page animations,
 * taps, prompts and dialogs. Run starts MainSequence once SetData has come. Taps pass through
 * m_isClick, which OnClick sets only while m_enableClick is on, and which stays set until
 * AcceptTaps clears it.
 */
#include "screens/result/common/result_page.h"

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

std::string GroupedNumber(int64_t value) { return Format("{0:#,0}", value); }

void SetBarWidth(Transform& bar, float width) { bar.SetSizeDelta({width, bar.SizeDelta().y}); }

DESCRIBE(ResultPage) {
  REQUIRED_FIELDS(m_TapNext, m_BackBgCoat);
  ACTIONS(OnClick);
}

void ResultPage::SetData(Shared<ResultDTO> data) {
  m_ResultData = std::move(data);
  SetActive(true);
  Fill();
}

void ResultPage::SetBg(Shared<Sprite> sprite) {
  m_BackBgCoat->SetSprite(std::move(sprite));
  m_BackBgCoat->SetActive(true);
}

Task ResultPage::Run() {
  while (!m_ResultData) co_await NextFrame{};
  co_await MainSequence();
}

bool ResultPage::HasPlayed(const std::string& state) const {
  const Ref<Animator> animator = PageAnimator();
  // The name is checked first, since another state may also have reached its end.
  return animator->StateName() == state && animator->NormalizedTime() >= 1;
}

void ResultPage::PlayState(const std::string& state) {
  // A speed raised to hurry an earlier animation would otherwise carry over.
  PageAnimator()->SetSpeed(1);
  PageAnimator()->Play(state);
}

Task ResultPage::WaitOpening(std::string state) {
  while (!HasPlayed(state)) co_await NextFrame{};
}

Task ResultPage::Closing(std::string state, float seconds) {
  PlaySe(SE::COM_OK_S);
  m_TapNext->SetActive(false);
  PlayState(state);
  co_await Seconds{seconds};
}

void ResultPage::AcceptTaps() {
  m_isClick = false;
  m_enableClick = true;
}

Task ResultPage::WaitClick(std::function<bool()> isOver) {
  // Clears the old tap first, so that one tap can't both hurry the page and answer the prompt.
  AcceptTaps();
  while (!m_isClick && !(isOver && isOver())) co_await NextFrame{};
  m_enableClick = false;
}

Task ResultPage::Prompt() {
  m_TapNext->SetActive(true);
  ++m_waitsForPlayer;
  co_await WaitClick();
  --m_waitsForPlayer;
}

Task ResultPage::PromptForMore() {
  co_await Prompt();
  m_TapNext->SetActive(false);
  PlaySe(SE::COM_OK_S);
}

Task ResultPage::WaitUnlessTapped(float seconds) {
  // Looks at the tap once, before the wait; a later one doesn't shorten it.
  if (!m_isClick) co_await Seconds{seconds};
}

Task ResultPage::TimeCount(float duration, Action<float> update) {
  float sinceStart = 0;
  float accumulated = 0;
  while (!m_isClick && accumulated < duration) {
    update(accumulated / duration);
    co_await NextFrame{};
    sinceStart += Time::Delta();
    // Sums the elapsed time itself: at 60 frames a second it grows by 1, 2, 3 sixtieths, so a
    // duration of 1 is passed after 11 frames.
    accumulated += sinceStart;
  }
  // Needed after a tap too, and because the loop never reports the full value.
  update(1);
}

Task ResultPage::RunDialog(Ref<BaseDialog> dialog) {
  dialog->SetCloseCallback([dialog] { dialog->CloseAndHide(); });
  dialog->ShowAndOpen();
  ++m_waitsForPlayer;
  while (dialog->IsActiveSelf()) co_await NextFrame{};
  --m_waitsForPlayer;
}

}  // namespace tunora
