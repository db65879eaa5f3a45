/*
 * Fills three kinds of item icon from an item's master record and the counts passed in. ItemIcon
 * leaves picture and count to its base, while the other two load the picture and write the texts
 * themselves. The longer Setup overloads of TrainingItemIcon first run the shortest one, which
 * hides the counts, and then show those they need.
 */
#include "scenes/icons/item_icons.h"

#include "foundation/localization/localization_manager.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"

namespace tunora {

DESCRIBE(ItemIcon) {}
DESCRIBE(RewardItemIcon) { REQUIRED_FIELDS(m_Icon, m_Text); }
DESCRIBE(TrainingItemIcon) { REQUIRED_FIELDS(m_image, m_mask, m_lackNumbers, m_requireNumbers, m_numberOwned); }

void ItemIcon::SetData(const Shared<ItemMasterDTO>& master, int quantity, SizeType size) {
  Show(master->TextureName(size), quantity, size);
}

// Only S has a side of its own here, 36; the other sizes are left to the base.
std::optional<float> ItemIcon::MaskSide(SizeType size) const {
  return size == SizeType::SIZE_S ? 36 : Super::MaskSide(size);
}

void RewardItemIcon::Setup(const Shared<ItemMasterDTO>& master, int quantity, SizeType size) {
  m_Text->SetText(CountText(quantity));
  LoadPicture(m_Icon, master->TextureName(size), Fit::Frame);
}

void TrainingItemIcon::Setup(const Shared<ItemMasterDTO>& master, int requirements, const Shared<ItemDTO>& heldItem) {
  Setup(master);
  // With 3 held of 5 needed the item is short: the mask goes on and m_lackNumbers shows the 5.
  // With 5 held it is not, and m_requireNumbers shows the 5 instead.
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
  // Runs before any count is written, so the overloads that call this must show their texts
  // afterwards.
  for (const Ref<Text>& text : {m_numberOwned, m_lackNumbers, m_requireNumbers}) text->SetActive(false);
  LoadPicture(m_image, master->TextureName(SizeType::SIZE_M), Fit::Frame);
}

int TrainingItemIcon::SetNumberOwned(const Shared<ItemDTO>& heldItem) {
  // No held item counts as 0, which falls short of any requirement above 0.
  const int held = heldItem ? heldItem->Quantity() : 0;
  m_numberOwned->SetText(LocalizationManager::GetText("training_item_icon/total", std::to_string(held)));
  m_numberOwned->SetActive(true);
  return held;
}

}  // namespace tunora
