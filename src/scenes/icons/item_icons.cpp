#include "scenes/icons/item_icons.h"

#include "foundation/localization/localization_manager.h"
#include "records/item/bg_image_master_dto.h"
#include "records/item/item_dto.h"
#include "records/room/room_object_master_dto.h"

namespace tunora {

DESCRIBE(CountedIcon) { REQUIRED_FIELDS(m_Icon, m_Text, m_Mask); }
DESCRIBE(ItemIcon) {}
DESCRIBE(BgImageIcon) {}
DESCRIBE(RoomObjectIcon) {}
DESCRIBE(UIObjectsIcon) { REQUIRED_FIELDS(m_ObjectItemIcon); }
DESCRIBE(RewardItemIcon) { REQUIRED_FIELDS(m_Icon, m_Text); }
DESCRIBE(TrainingItemIcon) { REQUIRED_FIELDS(m_image, m_mask, m_lackNumbers, m_requireNumbers, m_numberOwned); }

void CountedIcon::Show(const std::string& textureName, int quantity, SizeType size) {
  m_Text->SetText(CountText(quantity));
  if (const auto side = MaskSide(size)) m_Mask->SetSize(Vec2(*side));
  LoadPicture(m_Icon, textureName, Fit::Frame);
}

std::optional<float> CountedIcon::MaskSide(SizeType size) const {
  switch (size) {
    case SizeType::SIZE_M: return 70;
    case SizeType::SIZE_L: return 100;
    case SizeType::SIZE_2L: return 150;
    case SizeType::SIZE_3L: return 250;
    default: return std::nullopt;
  }
}

void ItemIcon::SetData(const Shared<ItemMasterDTO>& master, int quantity, SizeType size) {
  Show(master->TextureName(size), quantity, size);
}

std::optional<float> ItemIcon::MaskSide(SizeType size) const {
  return size == SizeType::SIZE_S ? 36 : Super::MaskSide(size);
}

void BgImageIcon::SetData(const Shared<BgImageMasterDTO>& master, int quantity, SizeType size) {
  const bool hasOwn = !master->IconFileName().empty();
  Show(hasOwn ? master->BgImageRewardIconTextureName(size) : master->RewardIconMaster()->TextureName(size), quantity,
       size);
}

void RoomObjectIcon::SetData(const Shared<RoomObjectMasterDTO>& master, int quantity, SizeType size) {
  const bool hasOwn = !master->IconFileName().empty();
  Show(hasOwn ? master->RoomObjectRewardIconTextureName(size) : master->RewardIconMaster()->TextureName(size), quantity,
       size);
}

void UIObjectsIcon::SetData(const Shared<RoomObjectMasterDTO>& master, int gradeIndex, Action<> done) {
  LoadPicture(m_ObjectItemIcon, master->GetThumbnailTextureName(gradeIndex), Fit::Frame, std::move(done));
}

void RewardItemIcon::Setup(const Shared<ItemMasterDTO>& master, int quantity, SizeType size) {
  m_Text->SetText(CountText(quantity));
  LoadPicture(m_Icon, master->TextureName(size), Fit::Frame);
}

void TrainingItemIcon::Setup(const Shared<ItemMasterDTO>& master, int requirements, const Shared<ItemDTO>& heldItem) {
  Setup(master);
  const bool isShort = SetNumberOwned(heldItem) < requirements;
  m_mask->SetActive(isShort);
  const Ref<Text>& count = isShort ? m_lackNumbers : m_requireNumbers;
  count->SetText(CountText(requirements));
  count->SetActive(true);
}

void TrainingItemIcon::Setup(const Shared<ItemMasterDTO>& master, const Shared<ItemDTO>& heldItem) {
  Setup(master);
  SetNumberOwned(heldItem);
}

void TrainingItemIcon::Setup(const Shared<ItemMasterDTO>& master) {
  for (const Ref<Text>& text : {m_numberOwned, m_lackNumbers, m_requireNumbers}) text->SetActive(false);
  LoadPicture(m_image, master->TextureName(SizeType::SIZE_M), Fit::Frame);
}

int TrainingItemIcon::SetNumberOwned(const Shared<ItemDTO>& heldItem) {
  const int held = heldItem ? heldItem->Quantity() : 0;
  m_numberOwned->SetText(LocalizationManager::GetText("training_item_icon/total", std::to_string(held)));
  m_numberOwned->SetActive(true);
  return held;
}

}  // namespace tunora
