#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace engine

namespace tunora {

class EncounterCharacterDTO;

/// Counts down the present contact of an encounter event: encounter_timer.layout.yaml. Without display it needs no
/// layout.
class EncounterTimer : public BaseView {
  COMPONENT(EncounterTimer, BaseView);

 public:
  enum class Mode { DEFAULT, NO_DISPLAY };
  enum class TimeUpCause { CONTACT_LIMIT, EVENT_LIMIT };

  /// Calls back once; at once when the time is up already. Bind the callback.
  void StartTimer(const EncounterCharacterDTO& character, Action<TimeUpCause> callback, Mode mode);
  /// The same for the contact's and the event's seconds that are left now.
  void StartTimer(int64_t remainSec, int64_t eventRemainSec, Action<TimeUpCause> callback, Mode mode);
  int CurrentRemainSec() const { return static_cast<int>(m_currentRemainSec); }

 private:
  Task Count(int64_t remainSec, int64_t eventRemainSec, Action<TimeUpCause> callback);
  void Render();
  void ShowTimedUp(bool isTimedUp);

  Ref<GameObject> m_timer;
  Ref<Text> m_timerHour;
  Ref<Text> m_timerMin;
  Ref<Text> m_timerSec;
  Ref<Text> m_colon1;
  Ref<Text> m_colon2;
  Ref<CanvasGroup> m_timerColons;
  Ref<GameObject> m_timedUpText;
  bool m_useShortTimeColor = false;
  std::string m_shortTimeColor;
  int m_shotTimeThreshold = 0;
  Ref<Animator> m_animator;

  int64_t m_currentRemainSec = 0;
  /// The first value that was shown as short. The animation waits for the next, so that it beats with the seconds.
  std::optional<int64_t> m_tmpCheckedRemainsec;
  Mode m_mode = Mode::DEFAULT;
  TaskHandle m_counting;
};

}  // namespace tunora
