#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "foundation/files/file_manager.h"
#include "foundation/localization/emoji.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {
namespace {

TEST(LocalizationManager, AFreshInstallationStoresTheOnlyLocale) {
  Device::Install(nullptr);
  EXPECT_EQ(LocalizationManager::LocaleString(), "zh-Hant");
  EXPECT_EQ(Device::Current().Settings().GetInt("locale"), 1);
}

TEST(LocalizationManager, FillsTheShippedTextsAndHasNoFallback) {
  EXPECT_EQ(LocalizationManager::GetText("common/yes"), "Yes");
  EXPECT_EQ(LocalizationManager::GetText("common/expired_at_datetime", 2026, 3, 9, 7, 5), "Until 2026/03/09 7:05");
  EXPECT_THROW(LocalizationManager::GetText("common/no_such_text"), std::out_of_range);
}

TEST(LocalizationManager, PrefersTheResourceInTheLocalesFolder) {
  EXPECT_EQ(LocalizationManager::LoadResource<TextAsset>("Test/Greeting")->Text(), "local");
  EXPECT_EQ(LocalizationManager::LoadResource<TextAsset>("Test/Farewell")->Text(), "plain farewell");
}

TEST(FileManager, FoldsParentSegments) {
  EXPECT_EQ(FileManager::LoadString("Test/a/b/../../Greeting"), "plain");
  EXPECT_ANY_THROW(FileManager::LoadBin("Test/../../Greeting"));
}

TEST(Emoji, ReplacesKnownShortCodesOnly) {
  EXPECT_EQ(Emoji::Convert(":smile::a: and :smile:"), "😄🅰 and 😄");
  EXPECT_EQ(Emoji::Convert("at 12:30 :flag_jp:"), "at 12:30 🇯🇵");
  EXPECT_EQ(Emoji::Convert(":no_such_name: :: a:"), ":no_such_name: :: a:");
}

}  // namespace
}  // namespace tunora
