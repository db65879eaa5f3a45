/*
 * Clears the canvas, clones a sheet for the day and plays its animation, then hides the widget
 * after SHOW_SECONDS. Setup starts that wait as a task of its own, while Show leaves it to the
 * caller's.
 */
#include "screens/events/valentine/valentine_calender.h"

#include "engine/animation/animator.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(ValentineCalender) {
  REQUIRED_FIELDS(m_CalenderCanvas, m_CalenderPrefab);
  FIELDS(m_AnimationNames);
}

void ValentineCalender::Setup(int remainDays, Action<> callback) {
  UpdateCalender(remainDays);
  StartTask(CoPlay(std::move(callback)));
}

Task ValentineCalender::Show(int remainDays) {
  UpdateCalender(remainDays);
  co_await Seconds{SHOW_SECONDS};
  Owner().SetActive(false);
}

void ValentineCalender::UpdateCalender(int remainDays) {
  for (const auto& child : m_CalenderCanvas->Children()) child->DestroyImmediate();
  const int count = static_cast<int>(m_AnimationNames.size());
  // The old sheet is gone by now, so a count out of range leaves the canvas empty while the wait
  // still runs.
  if (remainDays < 0 || remainDays >= count) return;
  const Ref<GameObject> sheet = m_CalenderPrefab->Clone(m_CalenderCanvas);
  sheet->SetActive(true);
  const Ref<GameObject> animated = sheet->Find(ANIMATION_PATH);
  if (!animated) return;
  // With four names, 0 days left plays index 3 and 3 days left index 0.
  if (const auto animator = animated->GetComponent<Animator>())
    animator->Play(m_AnimationNames[count - 1 - remainDays]);
}

Task ValentineCalender::CoPlay(Action<> callback) {
  co_await Seconds{SHOW_SECONDS};
  Owner().SetActive(false);
  Utils::Call(callback);
}

}  // namespace tunora
