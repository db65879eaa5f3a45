#pragma once

#include "scenes/icons/counted_icon.h"

namespace tunora {

class ItemDTO;
class ItemMasterDTO;

class ItemIcon : public CountedIcon {
  COMPONENT(ItemIcon, CountedIcon);

 public:
  void SetData(const Shared<ItemMasterDTO>& master, int quantity, SizeType size);

 private:
  std::optional<float> MaskSide(SizeType size) const override;
};

/// An item that a play has earned.
class RewardItemIcon : public UIIcon {
  COMPONENT(RewardItemIcon, UIIcon);

 public:
  void Setup(const Shared<ItemMasterDTO>& master, int quantity, SizeType size);

 private:
  Ref<RawImage> m_Icon;
  Ref<Text> m_Text;
};

/// A training material, with how many are needed and held. `heldItem` is none when the player has none.
class TrainingItemIcon : public UIIcon {
  COMPONENT(TrainingItemIcon, UIIcon);

 public:
  void Setup(const Shared<ItemMasterDTO>& master, int requirements, const Shared<ItemDTO>& heldItem);
  void Setup(const Shared<ItemMasterDTO>& master, const Shared<ItemDTO>& heldItem);
  void Setup(const Shared<ItemMasterDTO>& master);
  int SetNumberOwned(const Shared<ItemDTO>& heldItem);

 private:
  Ref<RawImage> m_image;
  Ref<Image> m_mask;
  Ref<Text> m_lackNumbers;
  Ref<Text> m_requireNumbers;
  Ref<Text> m_numberOwned;
};

}  // namespace tunora
