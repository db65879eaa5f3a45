/*
 * Turns a pager's running position into a small strip offset and a place for each page.
 */
#include "scenes/paging/page_ring.h"

#include "engine/core/transform.h"

namespace tunora::PageRing {
namespace {

// Truncates towards zero: -250 at width 100 gives -2, which leaves StripX -50.
int WholePages(float position, float width) { return width > 0 ? static_cast<int>(position / width) : 0; }

}  // namespace

std::vector<int> OffsetTable(int count) {
  std::vector<int> table;
  for (int slot = 0; slot < count; ++slot) table.push_back(slot <= count / 2 ? slot : slot - count);
  return table;
}

float StripX(float position, float width) { return position - static_cast<float>(WholePages(position, width)) * width; }

void Arrange(std::span<const Ref<GameObject>> pages, std::span<const int> offsetTable, float position, float width) {
  const int count = static_cast<int>(pages.size());
  for (int page = 0; page < count; ++page) {
    // Adding count keeps the slot from going negative. With five pages at -200 and width 100, page
    // 2 gets (-2 + 5 + 2) % 5 = 0, the slot in view.
    const int slot = (WholePages(position, width) % count + count + page) % count;
    pages[page]->GetTransform().SetLocalPosition(Vec3(static_cast<float>(offsetTable[slot]) * width, 0, 0));
  }
}

}  // namespace tunora::PageRing
