/*
 * Turns an item row's raw text and numbers into enum values, period texts and asset paths. The
 * path builders share the folder and the size suffixes, so the icon of another kind of reward
 * follows nearly the same file pattern as an item's. Nothing is cached: each call works from the
 * row again.
 */
#include "records/item/item_master_dto.h"

#include "engine/format/strings.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {

ItemMasterDTO::Categories ItemMasterDTO::Category() const {
  // The enumerators are spelled in capitals, so "gold" in the row still gives GOLD.
  return ParseEnum<Categories>(ToUpper(m_vo->category)).value_or(Categories::COMMON_ICON);
}

ItemMasterDTO::SubCategories ItemMasterDTO::SubCategory() const {
  return ParseEnum<SubCategories>(ToUpper(m_vo->subcategory)).value_or(SubCategories::None);
}

std::string ItemMasterDTO::PeriodEndText() const {
  return LocalizationManager::GetText("item_master_dto/period_end_text", PeriodEndDate().ToString("yyyy/MM/dd"));
}

std::string ItemMasterDTO::PeriodEndDetailText() const {
  // Shares its text key with PeriodEndText; only the date argument differs.
  return LocalizationManager::GetText("item_master_dto/period_end_text", PeriodEndDate().ToString("yyyy/MM/dd HH:mm"));
}

std::string ItemMasterDTO::SizeName(SizeType size) {
  // Indexed by the number of the SizeType, so the order here must follow that enum. A number past
  // the end gives no suffix.
  static constexpr std::array NAMES{"_s", "_m", "_m_2", "_l", "_2l", "_3l"};
  const auto index = static_cast<size_t>(size);
  return index < NAMES.size() ? NAMES[index] : "";
}

std::string ItemMasterDTO::TextureName(SizeType size) const {
  // For the file name "gold" and the suffix "_l" this gives "contents/item/gold/item_gold_l.png".
  return fmt::format("{0}{1}/item_{1}{2}.png", AssetPath, FileName(), SizeName(size));
}

std::string OwnRewardIcon::BundleName(const std::string& iconFileName, const Shared<ItemMasterDTO>& fallback) {
  // `fallback` is read only when the icon name is empty, and must not be none then.
  return iconFileName.empty() ? fallback->AssetBundleName() : ItemMasterDTO::AssetPath + iconFileName + ".orvex3d";
}

std::string OwnRewardIcon::TextureName(const std::string& iconFileName, SizeType size) {
  // Unlike an item's, the smallest picture has no suffix.
  const std::string suffix = size == SizeType::SIZE_S ? "" : ItemMasterDTO::SizeName(size);
  return fmt::format("{0}{1}/item_{1}{2}.png", ItemMasterDTO::AssetPath, iconFileName, suffix);
}

}  // namespace tunora
