#pragma once

#include "foundation/app_fw/elements/element_base.h"

namespace tunora::AppFw {

/// Up to MaxCount marked elements, known by their record ids, in the order of their selection.
class ElementSelector {
 public:
  explicit ElementSelector(int maxCount) : MaxCount(maxCount) {}

  int Count() const { return static_cast<int>(m_selectedList.size()); }
  bool IsSelected(const ElementBase& element) const;
  std::vector<Ref<ElementBase>> GetSelectedElement() const;

  /// Marks or unmarks it. False when it would be one too many.
  bool OnSelectedElement(ElementBase& element);
  /// Lists it without touching its mark.
  void SetElement(ElementBase& element);
  /// For an element that was made anew: takes over the mark and the entry of its record.
  void UpdateSelectedIdList(ElementBase& element);

  void ClearSelected();
  void DeleteSelectedElement();
  void ResetSelectedItem(bool isElementDestroy) { isElementDestroy ? DeleteSelectedElement() : ClearSelected(); }

  int MaxCount;

 private:
  using Entry = std::pair<int64_t, Ref<ElementBase>>;

  std::vector<Entry> m_selectedList;
};

}  // namespace tunora::AppFw
