/*
 * Keeps one number, m_sendCount, and brings text, slider and buttons in line with it. Taps, holds,
 * the slider and typed digits each arrive at an On... handler, which clamps the new amount, stores
 * it, shows it and reports it through Changed. The points limit is read from the page's callback
 * at each use, so the same input can give another amount once the page's points change. Setup must
 * run before the handlers do anything useful, and the amount stays 0 until SetMaxSendCount gives a
 * maximum above 0.
 */
#include "screens/events/common/event_send_amount.h"

#include <charconv>

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "presentation/audio/se_manager.h"
#include "scenes/input/common_keyboard.h"

namespace tunora {
namespace {

/// In seconds.
constexpr float HOLD_DELAY = 0.2f;
// Time from the first counted step of a hold until the step is at its largest.
constexpr double RAMP_SECONDS = 2;
constexpr int MAX_STEP = 10;
constexpr int INPUT_LENGTH = 8;

}  // namespace

// Text with something left over gives 0 and not its leading digits: "12" is 12, "12a" is 0. Empty
// text and a number too large for an int also give 0. A minus sign is accepted, so callers clamp
// the result.
int ParseSendNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

DESCRIBE(EventSendAmount) {
  REQUIRED_FIELDS(m_sendNumberText, m_slider, m_inputButton, m_addButton, m_subButton, m_sendNumberDisableMask);
  REQUIRED_FIELDS(m_inputButtonDisableMask, m_addButtonDisable, m_subButtonDisable);
  ACTIONS(OnPointerDownAdd, OnPointerUpAdd, OnPointerDownSub, OnPointerUpSub, OnSliderClick, OnSliderDrag, OnInput);
}

void EventSendAmount::Setup(Params params) {
  m_params = std::move(params);
  m_sendCount = 0;
  m_sendNumberText->SetText("0");
  m_slider->SetMinValue(0);
  m_slider->SetMaxValue(100);
  // The slider holds a share of the points limit, from 0 to 100, and not the amount itself; whole
  // numbers would allow just 101 positions.
  m_slider->SetWholeNumbers(false);
  m_slider->SetValueWithoutNotify(0);
}

// Does not go through Changed. UpdateSlider sets both buttons anew, so a SetActiveControls(false)
// that is meant to last has to come after this call.
void EventSendAmount::Reset() {
  m_sendCount = 0;
  UpdateSendNumber(0);
  UpdateSlider(0);
}

void EventSendAmount::SetActiveControls(bool isOn) {
  SetActiveInputGroup(isOn);
  SetActiveAddButton(isOn);
  SetActiveSubButton(isOn);
}

void EventSendAmount::SetActiveInputGroup(bool isOn) {
  m_sendNumberDisableMask->SetActive(!isOn);
  m_inputButtonDisableMask->SetActive(!isOn);
  m_inputButton->SetInteractable(isOn);
  m_slider->SetInteractable(isOn);
}

void EventSendAmount::SetActiveAddButton(bool isOn) {
  m_addButtonDisable->SetActive(!isOn);
  m_addButton->SetInteractable(isOn);
}

void EventSendAmount::SetActiveSubButton(bool isOn) {
  m_subButtonDisable->SetActive(!isOn);
  m_subButton->SetInteractable(isOn);
}

void EventSendAmount::Changed() {
  if (m_params.changed) m_params.changed(m_sendCount, m_maxSendCount);
}

// The smallest of the three bounds wins: 80 asked, with a points limit of 50 and a maximum of 30,
// gives 30. Callers that want to keep the amount must store the returned value.
int EventSendAmount::UpdateSendNumber(int number) {
  const int amount = std::min({std::max(number, 0), PointsLimit(), m_maxSendCount});
  m_sendNumberText->SetText(Format("{0:#,0}", amount));
  if (m_params.preview) m_params.preview(amount);
  return amount;
}

int EventSendAmount::UpdateSendNumber(const std::string& text) { return UpdateSendNumber(ParseSendNumber(text)); }

void EventSendAmount::UpdateCount(int step) {
  int amount = m_sendCount + step;
  // Upward steps are held at the points limit and the others at 0: with a limit of 50, 45 + 10
  // gives 50, and 4 - 10 gives 0. The character's maximum is applied after either.
  amount = step >= 1 ? std::min(amount, PointsLimit()) : std::max(amount, 0);
  m_sendCount = std::min(amount, m_maxSendCount);
  UpdateSendNumber(m_sendCount);
  UpdateSlider(m_sendCount);
  Changed();
}

void EventSendAmount::UpdateSlider(int number) {
  const int limit = PointsLimit();
  // The full length of the slider is the points limit, not the maximum: 50 of 200 points is 0.25,
  // so the slider stands at 25. The test for a limit below 1 also prevents a division by zero.
  const float fraction = number < 1 || limit < 1 ? 0 : static_cast<float>(number) / static_cast<float>(limit);
  m_slider->SetValueWithoutNotify(fraction * m_slider->MaxValue());
  SetActiveAddButton(number < m_maxSendCount && number < limit);
  SetActiveSubButton(number > 0);
}

void EventSendAmount::ApplySlider(bool playsSound) {
  if (playsSound) PlaySe(SE::COM_OK_S);
  const int limit = PointsLimit();
  const float fraction = m_slider->Value() / m_slider->MaxValue();
  // The end of the slider gives the limit itself, since a large int can lose its last digits as a
  // float. Elsewhere the share is cut down to a whole number: 0.25 of 50 is 12.
  const int number = fraction >= 1 ? limit : static_cast<int>(fraction * static_cast<float>(limit));
  m_sendCount = UpdateSendNumber(number);
  // The slider stays where the finger left it.
  SetActiveAddButton(m_sendCount < m_maxSendCount && m_sendCount < limit);
  SetActiveSubButton(m_sendCount > 0);
  Changed();
}

void EventSendAmount::OnSliderClick() { ApplySlider(true); }

void EventSendAmount::OnSliderDrag() { ApplySlider(false); }

void EventSendAmount::OnInput() {
  // The mask over the number doubles as the record of whether input is switched off.
  if (m_sendNumberDisableMask->IsActiveSelf() || !m_params.keyboard) return;
  PlaySe(SE::COM_OK_S);
  m_params.keyboard->OpenSimpleKeyboard(InputContent::Digits, "", "", INPUT_LENGTH, 1,
                                        Bind(this,
                                             [this](std::string text) {
                                               m_sendCount = UpdateSendNumber(text);
                                               UpdateSlider(m_sendCount);
                                               Changed();
                                             }),
                                        {});
}

// Runs until its handle is stopped; the loop has no end of its own. A press released within the
// delay counts nothing here, and the release handler adds its single step.
Task EventSendAmount::CountRoutine(int direction) {
  co_await Seconds{HOLD_DELAY};
  co_await NextFrame{};
  PlaySe(SE::COM_OK_S);
  const double start = Time::Game();
  const double end = start + RAMP_SECONDS;
  while (true) {
    // The step grows from 0 to 10 over the ramp, and stays at 10.
    const double now = Time::Game();
    const double rate = now < end ? (now - start) / RAMP_SECONDS : 1;
    const double value = MAX_STEP * rate;
    // One second into the ramp the step is 5. In its first fifth of a second the value is below 1
    // and is cut to 0, so the amount stands still at first.
    UpdateCount(direction > 0 ? static_cast<int>(value) : -static_cast<int>(value));
    co_await NextFrame{};
    co_await NextFrame{};
  }
}

void EventSendAmount::OnPointerDownAdd() {
  // Stops a count still running, whose handle the next line overwrites; otherwise two would run at
  // once.
  m_countCoroutine.Stop();
  m_countCoroutine = StartTask(CountRoutine(1));
}

void EventSendAmount::OnPointerDownSub() {
  m_countCoroutine.Stop();
  m_countCoroutine = StartTask(CountRoutine(-1));
}

void EventSendAmount::OnPointerUpAdd() {
  // Stopped before the button is tested, because the count may have switched the button off by
  // reaching a bound. In that case the release adds no step and plays no sound.
  m_countCoroutine.Stop();
  m_countCoroutine = {};
  if (!m_addButton->Interactable()) return;
  PlaySe(SE::COM_OK_S);
  UpdateCount(1);
}

void EventSendAmount::OnPointerUpSub() {
  m_countCoroutine.Stop();
  m_countCoroutine = {};
  if (!m_subButton->Interactable()) return;
  PlaySe(SE::COM_OK_S);
  UpdateCount(-1);
}

}  // namespace tunora
