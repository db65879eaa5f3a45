/*
 * Copies item icon templates out of their holders and puts the copies under a parent. CreateItem
 * also fills its icon; the other two methods hand back icons that the caller has yet to set up.
 */
#include "scenes/icons/item_icon_builder.h"

namespace tunora {

DESCRIBE(ItemIconBuilder) { REQUIRED_FIELDS(m_ItemIcon, m_RewardItemIcon, m_TrainingItemIcon); }

Ref<ItemIcon> ItemIconBuilder::CreateItem(Parent parent, const Shared<ItemMasterDTO>& master, int quantity,
                                          SizeType size) {
  const auto icon = Create<ItemIcon>(m_ItemIcon->m_Icon, parent);
  icon->SetData(master, quantity, size);
  return icon;
}

Ref<RewardItemIcon> ItemIconBuilder::CreateRewardItem(Parent parent) {
  return Create<RewardItemIcon>(m_RewardItemIcon->m_Icon, parent);
}

Ref<TrainingItemIcon> ItemIconBuilder::CreateTrainingItem(Parent parent) {
  return Create<TrainingItemIcon>(m_TrainingItemIcon->m_Icon, parent);
}

}  // namespace tunora
