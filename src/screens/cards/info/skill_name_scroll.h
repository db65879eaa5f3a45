#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace tunora {

class AnimatorAction;

/// A card's player skill whose name is wider than its mask: the name scrolls through the mask, pass after pass, each
/// once the one before has ended. The scroll waits until its page lets it begin.
class SkillNameScroll {
 public:
  void Allow() { m_isScrolling = false; }
  /// Once a frame, from the page that shows the name (the first of its texts). The pass's end calls back through it.
  void Update(Component& page, const std::vector<Ref<Text>>& texts, const Ref<Transform>& mask,
              const Ref<AnimatorAction>& animation);

 private:
  bool m_isScrolling = true;
};

}  // namespace tunora
