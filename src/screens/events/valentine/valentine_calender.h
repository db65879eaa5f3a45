#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

/// A calendar sheet that turns to the count of days left of the valentine event, stays five seconds and goes away.
/// Whoever shows it keeps input off meanwhile, if it wants to.
class ValentineCalender : public BaseView {
  COMPONENT(ValentineCalender, BaseView);

 public:
  /// The child of the sheet whose animator's states are the day pictures.
  static constexpr char ANIMATION_PATH[] = "effect/Animation";
  static constexpr float SHOW_SECONDS = 5;

  /// Shows the sheet for that count, then hides this widget and calls back.
  void Setup(int remainDays, Action<> callback);
  /// The same for a task of another object to await: it ends once the widget is hidden.
  Task Show(int remainDays);
  /// No sheet for a count that has no picture.
  void UpdateCalender(int remainDays);

 private:
  Task CoPlay(Action<> callback);

  Ref<GameObject> m_CalenderCanvas;
  Ref<GameObject> m_CalenderPrefab;
  /// The last one stands for 0 days left, the one before it for 1, and so on.
  std::vector<std::string> m_AnimationNames;
};

}  // namespace tunora
