#pragma once

#include "engine/graphics/image.h"

namespace engine {
class Animator;
}

namespace tunora {

/// Shows the day's bonuses in turn. In a layout: kit/get_up_icon.
class GetUpIconManager : public Component {
  COMPONENT(GetUpIconManager, Component);

 public:
  /// The numbers are those of HomeDTO::UpIconType. With none, the icon hides.
  void SetUp(std::vector<int> weekdayBonuses);
  /// Raised by the animation at each turn.
  void OnIconChange();

 private:
  void ShowCurrent();

  /// Each type has the sprite at the same index.
  std::vector<int> m_iconTypes;
  std::vector<Shared<Sprite>> m_iconSprites;
  Ref<Image> m_Icon;
  Ref<Animator> m_Animation;
  std::vector<int> m_WeekdayBonuses;
  size_t m_CurrentIndex = 0;
};

}  // namespace tunora
