#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/layout.h"

namespace engine {

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// Places its active children, and anchors them to its top left corner to do so.
class LayoutGroup : public LayoutController {
  COMPONENT(LayoutGroup, LayoutController);

 public:
  engine::Padding Padding() const { return {m_padding.x, m_padding.y, m_padding.z, m_padding.w}; }
  void SetPadding(const engine::Padding& padding);
  TextAnchor ChildAlignment() const { return m_align; }
  void SetChildAlignment(TextAnchor alignment) { m_align = alignment; }

  /// What its children and padding need.
  virtual float PreferredSize(int axis) const = 0;

 protected:
  // Along y, distances run down from the top.
  std::vector<GameObject*> ArrangedChildren() const;
  float PaddingSum(int axis) const { return m_padding[axis] + m_padding[axis + 2]; }
  float InnerSize(int axis) const;
  /// 0 at the left or top, 1 at the right or bottom.
  float Alignment(int axis) const;
  /// Where something of that size begins when it is aligned within the padding.
  float AlignedStart(int axis, float size) const;
  static void PlaceChild(GameObject& child, int axis, float start, float size);

 private:
  Vec4 m_padding;
  TextAnchor m_align = TextAnchor::UpperLeft;
};

/// Children in one line. They keep their own sizes unless it controls them, which gives them their preferred ones;
/// expanding shares out the room that is left.
class LinearLayout : public LayoutGroup {
  COMPONENT(LinearLayout, LayoutGroup);

 public:
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing) { m_spacing = spacing; }
  void SetControlsSize(bool width, bool height);
  void SetExpands(bool width, bool height);

  float PreferredSize(int axis) const override;
  void Apply(int axis) override;

 private:
  virtual int MainAxis() const = 0;
  bool Controls(int axis) const { return axis == 0 ? m_controlWidth : m_controlHeight; }
  float ChildSize(const GameObject& child, int axis) const;
  float Flexibility(const GameObject& child, int axis) const;
  void PlaceAlong(int axis);
  void PlaceAcross(int axis);

  float m_spacing = 0;
  bool m_controlWidth = false;
  bool m_controlHeight = false;
  bool m_expandWidth = false;
  bool m_expandHeight = false;
};

class HorizontalLayout : public LinearLayout {
  COMPONENT(HorizontalLayout, LinearLayout);

  int MainAxis() const override { return 0; }
};

class VerticalLayout : public LinearLayout {
  COMPONENT(VerticalLayout, LinearLayout);

  int MainAxis() const override { return 1; }
};

/// Children in cells of one size, row by row: as many columns as fit, or a fixed number. With a fixed number of rows
/// it fills column by column instead.
class GridLayout : public LayoutGroup {
  COMPONENT(GridLayout, LayoutGroup);

 public:
  Vec2 CellSize() const { return m_cell; }
  void SetCellSize(Vec2 size) { m_cell = size; }
  Vec2 Spacing() const { return m_spacing; }
  void SetSpacing(Vec2 spacing) { m_spacing = spacing; }
  /// 0 leaves the number free.
  int FixedColumns() const { return m_fixedColumns; }
  void SetFixedColumns(int count) { m_fixedColumns = count; }
  void SetFixedRows(int count) { m_fixedRows = count; }

  float PreferredSize(int axis) const override;
  void Apply(int axis) override;

 private:
  /// Columns and rows.
  glm::ivec2 CellCounts(int childCount) const;
  float Span(int axis, int cellCount) const;

  Vec2 m_cell{100};
  Vec2 m_spacing;
  int m_fixedColumns = 0;
  int m_fixedRows = 0;
};

}  // namespace engine
