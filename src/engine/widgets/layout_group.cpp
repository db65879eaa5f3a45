/*
 * Measures and places children one axis at a time: Apply(axis) gathers ArrangedChildren, works out
 * sizes and starts, and hands each child to PlaceChild. LinearLayout tells its main axis, where
 * sizes add up, from the cross axis, where the largest counts; GridLayout derives everything from
 * CellCounts. Nothing is kept between calls, so the width pass must come first: the grid's row
 * count is read from the width.
 */
#include "engine/widgets/layout_group.h"

#include "engine/graphics/enabled_components.h"

namespace engine {

DESCRIBE(LayoutGroup) { FIELDS(m_padding, m_align); }
DESCRIBE(LinearLayout) { FIELDS(m_spacing, m_controlWidth, m_controlHeight, m_expandWidth, m_expandHeight); }
DESCRIBE(HorizontalLayout) {}
DESCRIBE(VerticalLayout) {}
DESCRIBE(GridLayout) { FIELDS(m_cell, m_spacing, m_fixedColumns, m_fixedRows); }

void LayoutGroup::SetPadding(const engine::Padding& padding) {
  // Each side sits two places from its opposite, so that PaddingSum can add m_padding[axis] and
  // m_padding[axis + 2].
  m_padding = {padding.left, padding.top, padding.right, padding.bottom};
}

std::vector<GameObject*> LayoutGroup::ArrangedChildren() const {
  std::vector<GameObject*> children;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    GameObject& child = Owner().Child(i);
    const LayoutElement* element = FirstEnabled<LayoutElement>(child);
    if (child.IsActiveSelf() && !(element && element->IgnoreLayout())) children.push_back(&child);
  }
  return children;
}

float LayoutGroup::InnerSize(int axis) const { return GetTransform().Size()[axis] - PaddingSum(axis); }

float LayoutGroup::Alignment(int axis) const {
  const int anchor = static_cast<int>(m_align);
  // Relies on anchors numbered row by row, three to a row: 5 is column 2 of row 1, so 1 along x
  // and 0.5 along y.
  return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::AlignedStart(int axis, float size) const {
  // With 10 of padding, 200 of room and a size of 80, centring starts at 10 + 120 * 0.5 = 70. A
  // size beyond the room makes the difference negative, so centred content sticks out equally on
  // both sides.
  return m_padding[axis] + (InnerSize(axis) - size) * Alignment(axis);
}

void LayoutGroup::PlaceChild(GameObject& child, int axis, float start, float size) {
  Transform& transform = child.GetTransform();
  // Read before the anchors change: once both anchors are one point, the size delta is the size
  // itself, and the other axis must keep its own.
  Vec2 childSize = transform.Size();
  childSize[axis] = size;
  Vec2 at = transform.AnchoredPosition();
  // Positions are those of the pivot, and y grows upwards: a start of 10 and a size of 40 with the
  // pivot at 0.5 give 30 along x and -30 along y.
  at[axis] = axis == 0 ? start + size * transform.Pivot().x : -start - size * (1 - transform.Pivot().y);
  transform.SetAnchors({0, 1}, {0, 1});
  transform.SetSizeDelta(childSize);
  transform.SetAnchoredPosition(at);
}

void LinearLayout::SetControlsSize(bool width, bool height) {
  m_controlWidth = width;
  m_controlHeight = height;
}

void LinearLayout::SetExpands(bool width, bool height) {
  m_expandWidth = width;
  m_expandHeight = height;
}

float LinearLayout::PreferredSize(int axis) const {
  const std::vector<GameObject*> children = ArrangedChildren();
  float size = 0;
  for (const GameObject* child : children) {
    size = axis == MainAxis() ? size + ChildSize(*child, axis) : std::max(size, ChildSize(*child, axis));
  }
  // The empty check also keeps the unsigned count from wrapping below 0.
  if (axis == MainAxis() && !children.empty()) size += m_spacing * (children.size() - 1);
  return size + PaddingSum(axis);
}

void LinearLayout::Apply(int axis) {
  if (axis == MainAxis()) {
    PlaceAlong(axis);
  } else {
    PlaceAcross(axis);
  }
}

float LinearLayout::ChildSize(const GameObject& child, int axis) const {
  const ContentFitter* fitter = FirstEnabled<ContentFitter>(child);
  if (Controls(axis) || (fitter && fitter->Fits(axis))) return Layout::PreferredSize(child, axis);
  return child.GetTransform().Size()[axis];
}

float LinearLayout::Flexibility(const GameObject& child, int axis) const {
  const LayoutElement* element = FirstEnabled<LayoutElement>(child);
  const bool expands = axis == 0 ? m_expandWidth : m_expandHeight;
  return std::max(element ? element->Flexible()[axis] : 0.f, expands ? 1.f : 0.f);
}

void LinearLayout::PlaceAlong(int axis) {
  const std::vector<GameObject*> children = ArrangedChildren();
  float flexibility = 0;
  for (const GameObject* child : children) flexibility += Flexibility(*child, axis);
  const float needed = PreferredSize(axis) - PaddingSum(axis);
  // Without a flexible child the line is aligned as one block. When the children need more than
  // the room, nothing shrinks and the line overflows.
  const float spare = flexibility > 0 ? std::max(InnerSize(axis) - needed, 0.f) : 0;

  float start = AlignedStart(axis, needed + spare);
  for (GameObject* child : children) {
    const float own = ChildSize(*child, axis);
    // With 300 of room, children of 50 and 100, a spacing of 10 and flexibilities 1 and 3, the
    // spare 140 splits into 35 and 105, for cells of 85 and 205.
    const float cell = own + (spare > 0 ? spare * Flexibility(*child, axis) / flexibility : 0);
    const float size = Controls(axis) ? cell : own;
    PlaceChild(*child, axis, start + (cell - size) * Alignment(axis), size);
    start += cell + m_spacing;
  }
}

void LinearLayout::PlaceAcross(int axis) {
  for (GameObject* child : ArrangedChildren()) {
    float size = ChildSize(*child, axis);
    if (Controls(axis)) size = Flexibility(*child, axis) > 0 ? InnerSize(axis) : std::min(size, InnerSize(axis));
    PlaceChild(*child, axis, AlignedStart(axis, size), size);
  }
}

float GridLayout::PreferredSize(int axis) const {
  return Span(axis, CellCounts(static_cast<int>(ArrangedChildren().size()))[axis]) + PaddingSum(axis);
}

void GridLayout::Apply(int axis) {
  const std::vector<GameObject*> children = ArrangedChildren();
  const glm::ivec2 counts = CellCounts(static_cast<int>(children.size()));
  // The axis along which neighbours follow each other. With two fixed rows, child 3 lands in row 3
  // % 2 = 1 and column 3 / 2 = 1.
  const int firstAxis = m_fixedRows > 0 ? 1 : 0;
  const float start = AlignedStart(axis, Span(axis, counts[axis]));
  for (int i = 0; i < std::ssize(children); ++i) {
    const int cell = axis == firstAxis ? i % counts[firstAxis] : i / counts[firstAxis];
    PlaceChild(*children[i], axis, start + cell * (m_cell[axis] + m_spacing[axis]), m_cell[axis]);
  }
}

// A short first row still spans all the columns, so that the cells of a centred grid stay put as it fills.
glm::ivec2 GridLayout::CellCounts(int childCount) const {
  if (m_fixedRows > 0) return {(childCount + m_fixedRows - 1) / m_fixedRows, m_fixedRows};
  constexpr float ROUNDING_SLACK = 0.01f;
  // The last column has no spacing after it, hence the one added: a width of 320 with cells of 100
  // and a spacing of 10 gives 330 / 110 = 3. The slack keeps a rounding error just below 3 from
  // being cut to 2.
  const float fitting = (InnerSize(0) + m_spacing.x + ROUNDING_SLACK) / std::max(m_cell.x + m_spacing.x, 1.f);
  const int columns = m_fixedColumns > 0 ? m_fixedColumns : std::max(static_cast<int>(fitting), 1);
  return {columns, (childCount + columns - 1) / columns};
}

float GridLayout::Span(int axis, int cellCount) const {
  return cellCount > 0 ? cellCount * (m_cell[axis] + m_spacing[axis]) - m_spacing[axis] : 0;
}

}  // namespace engine
