#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

class MasterProxy;

/// The visitor counter of the owner's room: the visits of this week, this month or all time, one period at a time. A
/// tap on the panel shows the next period, the eye folds the panel away or brings it back at the week; the period
/// shown, or that none is, is kept between scenes.
class CampVisitorCounter : public BaseView {
  COMPONENT(CampVisitorCounter, BaseView);

 public:
  enum class Period { WEEKLY, MONTHLY, TOTAL, OFF };

  /// Where the period is kept between scenes.
  static constexpr char PERIOD_KEY[] = "visiter_info_state";

  /// The counts of the week, the month and all time; `masters` keeps the period.
  void Initialize(MasterProxy* masters, std::array<int, 3> counts);

  // Bound to buttons.
  void SwitchVisiterInfoState();
  void SwitchVisiterInfoType();

 private:
  void Show(Period period);

  Ref<GameObject> m_Panel;
  /// The eye, and the panel's button that cycles the period.
  std::vector<Ref<GameObject>> m_Buttons;
  /// The period's label, and the number.
  std::vector<Ref<Text>> m_Texts;
  MasterProxy* m_masters = nullptr;
  std::array<int, 3> m_Counts{};
  Period m_Period = Period::WEEKLY;
  Tween m_Tweener;
};

}  // namespace tunora
