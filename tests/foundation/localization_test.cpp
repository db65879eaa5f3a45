/*
 * Checks localized texts and resources against the shipped data, so an edit to a text or its
 * placeholders can fail here. Texts are found by key and filled with the arguments in order, and a
 * missing key throws. Resources are looked up in the locale's folder first and then at the plain
 * path. File paths and emoji short codes are covered at the end.
 */
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "foundation/files/file_manager.h"
#include "foundation/localization/emoji.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {
namespace {

TEST(LocalizationManager, AFreshInstallationStoresTheOnlyLocale) {
  // Replaces a device that an earlier test may have installed, so the settings start without a
  // locale.
  Device::Install(nullptr);
  // Asking for the locale is what stores it, so this has to come before the look at the settings.
  EXPECT_EQ(LocalizationManager::LocaleString(), "zh-Hant");
  EXPECT_EQ(Device::Current().Settings().GetInt("locale"), 1);
}

TEST(LocalizationManager, FillsTheShippedTextsAndHasNoFallback) {
  EXPECT_EQ(LocalizationManager::GetText("common/yes"), "Yes");
  // Month, day and minute are padded to two digits but the hour is not, so 3, 9, 7, 5 become 03/09
  // 7:05.
  EXPECT_EQ(LocalizationManager::GetText("common/expired_at_datetime", 2026, 3, 9, 7, 5), "Until 2026/03/09 7:05");
  EXPECT_THROW(LocalizationManager::GetText("common/no_such_text"), std::out_of_range);
}

TEST(LocalizationManager, CountsAfterTheTimesSignAreGroupedInThousands) {
  EXPECT_EQ(LocalizationManager::GetText("common/card_count", 12345), "×12,345");
  EXPECT_EQ(LocalizationManager::GetText("order_page/insufficient_auto_count", 12345), "×12,345");
  EXPECT_EQ(LocalizationManager::GetText("camp_gift_slide_popup/count", 12345), "×12,345");
  // The name of what is counted comes first.
  const std::pair<const char*, const char*> named[]{
      {"present_box_manager/receive_one", "You received Gold ×12,345."},
      {"item_shop_confirm/item_name", "Gold ×12,345"},
      {"item_shop_confirm/bought_message", "You bought Gold ×12,345."},
      {"camp_receive_all_item_popup/row", "Gold ×12,345"},
      {"camp_timelimit_window/reward", "Gold ×12,345"},
      {"story_unlock_popup/cost", "Use Gold ×12,345 to unlock this story now."},
      {"story_unlock_popup/cost_short", "You need Gold ×12,345 to unlock this story."},
      {"release_story_popup/check_description", "Unlock this story with Gold ×12,345?"},
      {"event_special_story_unlock_popup/cost", "Use Gold ×12,345 to unlock this story now."},
      {"event_special_story_unlock_popup/cost_short", "You need Gold ×12,345 to unlock this story."},
  };
  // Each of these texts takes the name and then the count, so one call serves for them all.
  for (const auto& [key, expected] : named)
    EXPECT_EQ(LocalizationManager::GetText(key, "Gold", 12345), expected) << key;
  EXPECT_EQ(LocalizationManager::GetText("camp_nice_list/popup", "Gold", 12345, 3),
            "A like! You got Gold ×12,345. 3 more likes earn a reward today.");
  // The arguments are the price and then the number of tickets, while the text shows them the
  // other way round.
  EXPECT_EQ(LocalizationManager::GetText("confir_exchange_auto_ticket_popup/confirm_label", 12000, 1500),
            "Buy Auto Ticket ×1,500 for 12,000 gems?");
}

TEST(LocalizationManager, PrefersTheResourceInTheLocalesFolder) {
  EXPECT_EQ(LocalizationManager::LoadResource<TextAsset>("Test/Greeting")->Text(), "local");
  // There is no local version of this one, so the plain resource is used, unlike a text, which has
  // no such second choice.
  EXPECT_EQ(LocalizationManager::LoadResource<TextAsset>("Test/Farewell")->Text(), "plain farewell");
}

TEST(FileManager, FoldsParentSegments) {
  // Two parents cancel "a/b" and leave Test/Greeting. It gives the plain version, since no locale
  // folder is consulted here.
  EXPECT_EQ(FileManager::LoadString("Test/a/b/../../Greeting"), "plain");
  // The first parent cancels "Test" and the second would climb above the root, which is refused.
  EXPECT_ANY_THROW(FileManager::LoadBin("Test/../../Greeting"));
}

TEST(Emoji, ReplacesKnownShortCodesOnly) {
  EXPECT_EQ(Emoji::Convert(":smile::a: and :smile:"), "😄🅰 and 😄");
  // The colon in 12:30 opens no known code, and the search must go on from there so that the colon
  // before "flag_jp" can still open one.
  EXPECT_EQ(Emoji::Convert("at 12:30 :flag_jp:"), "at 12:30 🇯🇵");
  EXPECT_EQ(Emoji::Convert(":no_such_name: :: a:"), ":no_such_name: :: a:");
}

}  // namespace
}  // namespace tunora
