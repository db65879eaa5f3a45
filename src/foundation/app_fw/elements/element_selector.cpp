/*
 * Keeps record ids paired with the elements that show them. Matching goes by id, not by object, so
 * a selection outlives its element and passes to a new one through UpdateSelectedIdList. Toggling,
 * clearing and deleting all work on this one list.
 */
#include "foundation/app_fw/elements/element_selector.h"

namespace tunora::AppFw {

bool ElementSelector::IsSelected(const ElementBase& element) const {
  return std::ranges::find(m_selectedList, element.RecordId, &Entry::first) != m_selectedList.end();
}

std::vector<Ref<ElementBase>> ElementSelector::GetSelectedElement() const {
  std::vector<Ref<ElementBase>> elements;
  for (const Entry& entry : m_selectedList) elements.push_back(entry.second);
  return elements;
}

bool ElementSelector::OnSelectedElement(ElementBase& element) {
  // Unmarking comes before the limit check, so it works with a full list too.
  if (std::erase_if(m_selectedList, [&element](const Entry& entry) { return entry.first == element.RecordId; })) {
    element.Select(false);
    return true;
  }
  // With MaxCount 2 and two entries, a third element is refused and stays unmarked.
  if (Count() >= MaxCount) return false;
  element.Select(true);
  SetElement(element);
  return true;
}

void ElementSelector::SetElement(ElementBase& element) {
  const auto entry = std::ranges::find(m_selectedList, element.RecordId, &Entry::first);
  if (entry == m_selectedList.end()) {
    m_selectedList.emplace_back(element.RecordId, &element);
  } else {
    entry->second = &element;
  }
}

void ElementSelector::UpdateSelectedIdList(ElementBase& element) {
  if (!IsSelected(element)) return;
  element.Select(true);
  SetElement(element);
}

void ElementSelector::ClearSelected() {
  // The list is emptied first, so code run by Select already finds nothing selected.
  for (const Entry& entry : std::exchange(m_selectedList, {})) {
    if (entry.second) entry.second->Select(false);
  }
}

void ElementSelector::DeleteSelectedElement() {
  for (const Entry& entry : std::exchange(m_selectedList, {})) {
    if (entry.second) entry.second->Owner().Destroy();
  }
}

}  // namespace tunora::AppFw
