#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace tunora {

class CommonKeyboard;

/// The whole text as a number, else 0.
int ParseSendNumber(const std::string& text);

/// The amount that a character detail page gives: the number with its buttons, which repeat while held, the slider and
/// the number pad. It keeps the amount within the points that the page allows and the most that the character can
/// take, and leaves the preview of what the amount reaches, and the give button, to the page.
class EventSendAmount : public UIBasePage {
  COMPONENT(EventSendAmount, UIBasePage);

 public:
  struct Params {
    Ref<CommonKeyboard> keyboard;
    /// The most that the points held allow, asked anew each time.
    std::function<int()> pointsLimit;
    /// Shows what an amount would reach; the amount's own text is shown here.
    Action<int> preview;
    /// The amount or its maximum has changed: the page's give button follows.
    Action<int, int> changed;
  };

  /// Bind the callbacks. The amount starts at 0.
  void Setup(Params params);
  /// The most that the character can take, anew after a gift; the amount stays until the next change.
  void SetMaxSendCount(int max) { m_maxSendCount = max; }
  /// Back to 0, shown, previewed and on the slider.
  void Reset();
  /// The number, pad, slider and both buttons, on or off together.
  void SetActiveControls(bool isOn);

  /// Clamped, shown and previewed; not stored.
  int UpdateSendNumber(int number);
  int UpdateSendNumber(const std::string& text);
  void UpdateCount(int step);
  void UpdateSlider(int number);

  void OnPointerDownAdd();
  void OnPointerUpAdd();
  void OnPointerDownSub();
  void OnPointerUpSub();
  void OnSliderClick();
  void OnSliderDrag();
  void OnInput();

  int SendCount() const { return m_sendCount; }
  int MaxSendCount() const { return m_maxSendCount; }

 private:
  int PointsLimit() const { return m_params.pointsLimit ? m_params.pointsLimit() : 0; }
  void SetActiveInputGroup(bool isOn);
  void SetActiveAddButton(bool isOn);
  void SetActiveSubButton(bool isOn);
  void Changed();
  void ApplySlider(bool playsSound);
  Task CountRoutine(int direction);

  Ref<Text> m_sendNumberText;
  Ref<Slider> m_slider;
  Ref<Button> m_inputButton;
  Ref<Button> m_addButton;
  Ref<Button> m_subButton;
  Ref<GameObject> m_sendNumberDisableMask;
  Ref<GameObject> m_inputButtonDisableMask;
  Ref<GameObject> m_addButtonDisable;
  Ref<GameObject> m_subButtonDisable;

  Params m_params;
  int m_sendCount = 0;
  int m_maxSendCount = 0;
  TaskHandle m_countCoroutine;
};

}  // namespace tunora
