/*
 * Grows a row of cloned dots on demand and colours the one for the current page.
 */
#include "scenes/paging/page_dots.h"

#include "engine/graphics/image.h"

namespace tunora {

DESCRIBE(PageDots) {
  REQUIRED_FIELDS(m_template);
  FIELDS(m_onColor, m_offColor);
}

void PageDots::Show(int pageIndex, int pageCount) {
  while (std::ssize(m_dots) < pageCount) m_dots.push_back(Clone(m_template, GetObject()));
  for (int i = 0; i < std::ssize(m_dots); ++i) {
    // Surplus dots are kept but hidden: going from five pages to three switches off dots 3 and 4.
    m_dots[i]->SetActive(pageCount > 1 && i < pageCount);
    m_dots[i]->SetColor(i == pageIndex ? m_onColor : m_offColor);
  }
}

}  // namespace tunora
