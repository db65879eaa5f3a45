/*
 * Looks for a ban on interaction from the object upwards, skipping disabled groups. A group's own
 * flag is tested before it may end the walk, so ignoring its parents never lifts its own ban.
 */
#include "engine/graphics/canvas_group.h"

#include "engine/core/transform.h"

namespace engine {

DESCRIBE(CanvasGroup) {
  FIELD("alpha", m_alpha);
  FIELD("interactable", m_interactable);
  FIELD("blocks_raycasts", m_blocksRaycasts);
  FIELD("ignore_parent_groups", m_ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
  for (Ref<GameObject> object = transform.GetObject(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    if (!group->m_interactable) return false;
    if (group->m_ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine
