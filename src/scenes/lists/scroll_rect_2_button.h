#pragma once

#include "engine/widgets/scroll_view.h"

namespace tunora {

/// A scroll view that counts pages, and takes a very short drag over a button for a tap. It can stand in for the
/// scroll view of any list of the kit:  {use: kit/list, ScrollRect2Button: {}}
class ScrollRect2Button : public ScrollView {
  COMPONENT(ScrollRect2Button, ScrollView);

 public:
  bool IsDrag() const { return m_IsDrag; }
  int PageIndex() const { return m_PageIndex; }
  void SetPageIndex(int index) { m_PageIndex = index; }
  int PageMaxIndex() const;
  /// With a page height the pages are counted downwards; otherwise across.
  float PageHeight() const { return m_PageHeight; }
  void SetPageHeight(float height) { m_PageHeight = height; }
  float PageWidth() const { return m_PageWidth; }
  void SetPageWidth(float width) { m_PageWidth = width; }

  void ResetPosition();
  /// Puts the content back at a local position.
  void BeforePosition(float x, float y, float z);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnStart() override;

 private:
  void UpdatePageIndex();

  Vec2 m_DragStartPos;
  float DRAG_DIST = 10;
  bool m_IsDrag = false;
  int m_PageIndex = 0;
  float m_PageHeight = 0;
  float m_PageWidth = 0;
};

}  // namespace tunora
