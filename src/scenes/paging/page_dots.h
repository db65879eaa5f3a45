#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace tunora {

/// A row of dots that shows which of several pages is in view: kit/dots. A single page has none.
class PageDots : public Component {
  COMPONENT(PageDots, Component);

 public:
  void Show(int pageIndex, int pageCount);

 private:
  Ref<Image> m_template;
  Color m_onColor;
  Color m_offColor;
  std::vector<Ref<Image>> m_dots;
};

}  // namespace tunora
