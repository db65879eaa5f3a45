#pragma once

#include <list>

#include "engine/core/transform.h"

namespace tunora {

/// The rows of a long chapter list: only a pool of them exists, and as the list scrolls the row that has left at one
/// end moves to the other and shows the chapter that comes into view there.
class StoryChapterPool {
 public:
  /// Draws chapter `index` into the row.
  using Draw = std::function<void(const Ref<Transform>& row, int index)>;

  /// `rows` are the pool, already showing chapters 0, 1, ...; `count` chapters exist in all. `step` is a row's height
  /// and the spacing after it.
  void Init(std::vector<Ref<Transform>> rows, int count, float step, int maxCreateNode, Draw draw);
  /// Once a frame, with the content's vertical position.
  void Recycle(float position);

  const std::list<Ref<Transform>>& Nodes() const { return m_Nodes; }
  /// The chapter of the bottom row.
  int Index() const { return m_Index; }
  bool IsInit() const { return m_InitNodes; }

 private:
  std::list<Ref<Transform>> m_Nodes;
  int m_Index = 0;
  int m_Count = 0;
  int m_MaxCreateNode = 0;
  float m_Step = 0;
  float m_DiffPreFramePosition = 0;
  bool m_InitNodes = false;
  Draw m_Draw;
};

}  // namespace tunora
