/*
 * Keeps card icons by card ID, so that a grid can be refilled by moving icons instead of building
 * them. CreateCardIcons must come first, since it sets the parent to which DetachAll returns them.
 */
#include "screens/cards/picker/order_icon_manager.h"

namespace tunora {

void OrderIconManager::CreateCardIcons(const Ref<UIIconBuilder>& builder, const Ref<GameObject>& parent,
                                       const std::vector<Shared<CardDTO>>& cards) {
  m_parent = parent;
  m_icons.clear();
  for (const Shared<CardDTO>& card : cards) {
    // An ID of 0 gets no icon, and Find then gives null for that card.
    if (card->ID() != 0)
      m_icons[card->ID()] = builder->CreateCardM(parent, card, true, true, SceneCardIcon::Mode::CARD110);
  }
  DetachAll();
}

void OrderIconManager::UpdateCardIcon(const CardDTO& card, const Shared<IAssetsBinder>& binder) {
  if (const Ref<SceneCardIcon> icon = Find(card)) icon->UpdateIcon(binder);
}

void OrderIconManager::DetachAll() {
  for (const auto& [id, icon] : m_icons) {
    icon->SetActive(false);
    icon->Owner().SetParent(m_parent);
  }
}

Ref<SceneCardIcon> OrderIconManager::Find(const CardDTO& card) const {
  const auto icon = m_icons.find(card.ID());
  return icon == m_icons.end() ? nullptr : icon->second;
}

}  // namespace tunora
