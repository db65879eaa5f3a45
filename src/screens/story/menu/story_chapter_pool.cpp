/*
 * Reuses a fixed set of rows for a long list by moving them from end to end. `m_Index` and
 * `m_DiffPreFramePosition` change with every move and record how far the pool has travelled.
 */
#include "screens/story/menu/story_chapter_pool.h"

namespace tunora {

void StoryChapterPool::Init(std::vector<Ref<Transform>> rows, int count, float step, int maxCreateNode, Draw draw) {
  m_Nodes.assign(rows.begin(), rows.end());
  m_Index = static_cast<int>(rows.size()) - 1;
  m_Count = count;
  m_Step = step;
  m_MaxCreateNode = maxCreateNode;
  m_DiffPreFramePosition = 0;
  m_Draw = std::move(draw);
  m_InitNodes = true;
}

// With a step of 100 and 12 rows the limits are 400 down and 300 up. At position 450 one row
// moves, leaving 350, which lies between the two, so it doesn't move straight back.
void StoryChapterPool::Recycle(float position) {
  if (!m_InitNodes || m_Nodes.empty()) return;
  // Back up: the bottom row goes above the top one.
  while (position - m_DiffPreFramePosition < m_Step * static_cast<float>(m_MaxCreateNode / 4) &&
         m_Index >= m_MaxCreateNode) {
    m_DiffPreFramePosition -= m_Step;
    const Ref<Transform> row = m_Nodes.back();
    m_Nodes.pop_back();
    const Vec2 first = m_Nodes.empty() ? row->AnchoredPosition() : m_Nodes.front()->AnchoredPosition();
    row->SetAnchoredPosition({row->AnchoredPosition().x, first.y + m_Step});
    m_Nodes.push_front(row);
    // With bottom chapter 12 and 12 rows, chapters 1 to 12 are shown, so the moved row draws
    // chapter 0. The index drops only afterwards.
    m_Draw(row, m_Index - m_MaxCreateNode);
    --m_Index;
  }
  // Down: the top row goes below the bottom one.
  while (position - m_DiffPreFramePosition > m_Step * static_cast<float>(m_MaxCreateNode / 3) &&
         m_Index < m_Count - 1) {
    m_DiffPreFramePosition += m_Step;
    const Ref<Transform> row = m_Nodes.front();
    m_Nodes.pop_front();
    const Vec2 last = m_Nodes.empty() ? row->AnchoredPosition() : m_Nodes.back()->AnchoredPosition();
    row->SetAnchoredPosition({row->AnchoredPosition().x, last.y - m_Step});
    m_Nodes.push_back(row);
    ++m_Index;
    m_Draw(row, m_Index);
  }
}

}  // namespace tunora
