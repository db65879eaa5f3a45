#pragma once

#include "scenes/icons/ui_icon.h"
#include "server/master/master_dto.h"

namespace tunora {

class BgImageMasterDTO;
class ItemDTO;
class ItemMasterDTO;
class RoomObjectMasterDTO;

/// A square picture with a count, which a negative quantity leaves out.
class CountedIcon : public UIIcon {
  COMPONENT(CountedIcon, UIIcon);

 protected:
  void Show(const std::string& textureName, int quantity, SizeType size);
  /// None keeps the layout's size.
  virtual std::optional<float> MaskSide(SizeType size) const;

 private:
  Ref<RawImage> m_Icon;
  Ref<Text> m_Text;
  Ref<Transform> m_Mask;
};

class ItemIcon : public CountedIcon {
  COMPONENT(ItemIcon, CountedIcon);

 public:
  void SetData(const Shared<ItemMasterDTO>& master, int quantity, SizeType size);

 private:
  std::optional<float> MaskSide(SizeType size) const override;
};

/// A background as a reward.
class BgImageIcon : public CountedIcon {
  COMPONENT(BgImageIcon, CountedIcon);

 public:
  void SetData(const Shared<BgImageMasterDTO>& master, int quantity, SizeType size);
};

/// A room object as a reward.
class RoomObjectIcon : public CountedIcon {
  COMPONENT(RoomObjectIcon, CountedIcon);

 public:
  void SetData(const Shared<RoomObjectMasterDTO>& master, int quantity, SizeType size);
};

/// A room object in the room's shop and warehouse.
class UIObjectsIcon : public UIIcon {
  COMPONENT(UIObjectsIcon, UIIcon);

 public:
  void SetData(const Shared<RoomObjectMasterDTO>& master, int gradeIndex, Action<> done);

 private:
  Ref<RawImage> m_ObjectItemIcon;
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
