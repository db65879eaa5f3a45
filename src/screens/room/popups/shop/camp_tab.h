#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

/// A tab of the room's lists, which shows whether it is the one chosen: its mark, and the colour of its word.
class CampTab : public BaseView {
  COMPONENT(CampTab, BaseView);

 public:
  /// Chosen, the mark shows and the word takes `currentColor` without its outline; else the word is ink, outlined.
  void Mark(bool isCurrent, Color currentColor);

 private:
  Ref<GameObject> m_Current;
  Ref<Text> m_Text;
};

}  // namespace tunora
