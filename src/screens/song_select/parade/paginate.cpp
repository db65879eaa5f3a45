/*
 * Draws a dot for each parade song and turns a tap into a page change. A tap runs the dot's
 * callback into Paginate::OnSelect, which marks the dot and raises ChangePage. SelectIndex by
 * itself raises nothing, so the page can call it when the list was swiped.
 */
#include "screens/song_select/parade/paginate.h"

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "records/music/parade_music_dto.h"
#include "screens/song_select/parade/parade_events.h"

namespace tunora::Parade {

DESCRIBE(PaginateItem) {
  REQUIRED_FIELDS(m_UnlockSmall, m_UnlockLarge, m_LockSmall, m_LockLarge);
  FIELDS(m_EffectPrefab, m_UnlockSmallAnimator, m_UnlockLargeAnimator);
  ACTIONS(OnSelect);
}

void PaginateItem::Setup(bool isUnlock, int index, Action<Ref<PaginateItem>> selectCallback) {
  m_IsUnlock = isUnlock;
  m_Index = index;
  m_SelectCallback = std::move(selectCallback);
  Reset();
}

// Select and Unselect both start here, so a single picture is active afterwards.
void PaginateItem::Reset() {
  for (const auto& image : {m_UnlockSmall, m_UnlockLarge, m_LockSmall, m_LockLarge}) image->SetActive(false);
  if (m_Effect) m_Effect->SetActive(false);
}

void PaginateItem::Unselect() {
  Reset();
  (m_IsUnlock ? m_UnlockSmall : m_LockSmall)->SetActive(true);
}

void PaginateItem::Select() {
  Reset();
  if (!m_IsUnlock) return m_LockLarge->SetActive(true);
  m_UnlockLarge->SetActive(true);
  if (!m_EffectPrefab) return;
  // Cloned at the first selection and reused later. The clone takes over the dot's layer; locked
  // dots never get this far.
  if (!m_Effect) {
    m_Effect = m_EffectPrefab->Clone(GetObject());
    m_Effect->SetLayerRecursively(Owner().Layer());
  }
  m_Effect->SetActive(true);
}

void PaginateItem::OnSelect() {
  if (m_SelectCallback) m_SelectCallback(this);
}

void PaginateItem::RestartAnimations() {
  for (const auto& animator : {m_UnlockSmallAnimator, m_UnlockLargeAnimator}) {
    if (animator && !animator->StateName().empty()) animator->PlayFrom(animator->StateName(), 0);
  }
}

DESCRIBE(Paginate) { REQUIRED_FIELDS(m_PaginageItemPrefab, m_ItemParent); }

void Paginate::Setup(const std::vector<Shared<ParadeMusicDTO>>& paradeMusics, int index) {
  m_PaginateItems.clear();
  for (size_t i = 0; i < paradeMusics.size(); ++i) {
    const Ref<PaginateItem> item = Clone(m_PaginageItemPrefab, m_ItemParent);
    item->Owner().SetActive(true);
    item->Setup(paradeMusics[i]->IsUnlock(), static_cast<int>(i), Bind(this, &Paginate::OnSelect));
    m_PaginateItems.push_back(item);
  }
  SelectIndex(index);
}

void Paginate::SelectIndex(int index) {
  // All dots shrink first, so an index that matches none leaves no dot large.
  for (const auto& item : m_PaginateItems) item->Unselect();
  for (const auto& item : m_PaginateItems) {
    if (item->Index() == index) item->Select();
  }
  // A picture that was just activated would otherwise run out of step with those already moving.
  for (const auto& item : m_PaginateItems) item->RestartAnimations();
}

void Paginate::OnSelect(Ref<PaginateItem> item) {
  SelectIndex(item->Index());
  DispatchViewEvent(MusicSelectParadeEvent::ChangePage, item->Index());
}

}  // namespace tunora::Parade
