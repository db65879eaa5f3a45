#pragma once

#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"
#include "scenes/icons/item_icons.h"

namespace tunora {

/// Items with their counts, and the icons that a play's rewards and a training board fill in themselves.
class ItemIconBuilder : public IconFamily {
  COMPONENT(ItemIconBuilder, IconFamily);

 public:
  /// By size: S 36, M 70, L 100, 2L 150, 3L 250. A negative quantity shows no count.
  Ref<ItemIcon> CreateItem(Parent parent, const Shared<ItemMasterDTO>& master, int quantity, SizeType size);
  Ref<RewardItemIcon> CreateRewardItem(Parent parent);
  Ref<TrainingItemIcon> CreateTrainingItem(Parent parent);

 private:
  Ref<UICommonIcon> m_ItemIcon, m_RewardItemIcon, m_TrainingItemIcon;
};

}  // namespace tunora
