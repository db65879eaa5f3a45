#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "records/play/result_dto.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class BaseDialog;

/// What the pages tell the scene when the player moves on.
namespace ResultEvent {
inline constexpr ViewEvent<> FinishedPage1{"FinishedPage1"};
inline constexpr ViewEvent<> FinishedPage2{"FinishedPage2"};
inline constexpr ViewEvent<> FinishedPage3{"FinishedPage3"};
inline constexpr ViewEvent<> FinishedPage4{"FinishedPage4"};
inline constexpr ViewEvent<> FinishedPageEncounter{"FinishedPageEncounter"};
}  // namespace ResultEvent

/// At this speed an animation ends within a frame, and still raises its events.
inline constexpr float SKIP_SPEED = 1000;

/// "1,234".
std::string GroupedNumber(int64_t value);
/// Keeps the bar's height.
void SetBarWidth(Transform& bar, float width);

/// The base of the result pages: each runs one sequence from its start, which taps hurry and lead on.
class ResultPage : public UIBasePage {
  COMPONENT(ResultPage, UIBasePage);

 public:
  /// Fills the page. Its sequence waits for this.
  void SetData(Shared<ResultDTO> data);
  void SetBg(Shared<Sprite> sprite);
  void OnClick() { m_isClick |= m_enableClick; }
  /// Whether the page runs on by itself: its numbers, bars and marks are still coming, and it waits for no tap.
  bool IsCounting() const { return m_sequence.IsRunning() && m_waitsForPlayer == 0; }

 protected:
  void OnStart() override { m_sequence = StartTask(Run()); }
  virtual void Fill() {}
  virtual Task MainSequence() { co_return; }

  Ref<Animator> PageAnimator() const { return GetComponent<Animator>(); }
  bool HasPlayed(const std::string& state) const;
  void PlayState(const std::string& state);
  Task WaitOpening(std::string state);
  Task Closing(std::string state, float seconds = 0.6f);

  /// Forgets any earlier tap.
  void AcceptTaps();
  /// Waits for a new tap, or until `isOver`.
  Task WaitClick(std::function<bool()> isOver = {});
  /// The same under the prompt, which stays.
  Task Prompt();
  /// Prompts, then takes the prompt away with a sound: more follows on this page.
  Task PromptForMore();
  Task WaitUnlessTapped(float seconds);
  /// Reports the fraction done in every frame, up to 1, to which a tap jumps. The count speeds up as it goes, and so
  /// ends well before `duration` seconds.
  Task TimeCount(float duration, Action<float> update);
  /// Opens the dialog and waits until the player has closed it.
  Task RunDialog(Ref<BaseDialog> dialog);

  Shared<ResultDTO> m_ResultData;
  Ref<GameObject> m_TapNext;
  bool m_isClick = false;
  bool m_enableClick = false;

 private:
  Task Run();

  Ref<Image> m_BackBgCoat;
  TaskHandle m_sequence;
  /// The prompts and open dialogs that wait for the player, of which a page may show both at once.
  int m_waitsForPlayer = 0;
};

}  // namespace tunora
