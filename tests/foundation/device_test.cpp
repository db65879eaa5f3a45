/*
 * Checks the device helpers through the current Device, reading back its settings store and the
 * posts it recorded. They cover the vendor id with its secret, stored identifiers, and the text of
 * a shared screenshot.
 */
#include "engine/device/recording_device.h"
#include "foundation/device/device_info.h"
#include "foundation/device/identifier_impl.h"
#include "foundation/device/screen_shot_share.h"

namespace tunora {
namespace {

TEST(DeviceInfo, TheVendorIdNeedsASecretOfExactlyTheRightLength) {
  DeviceInfo info(std::make_unique<DeviceInfoImpl>());
  // The lengths lie on both sides of the required 32. The same object then accepts a right one, so
  // a refused secret leaves no lasting failure.
  for (const int length : {0, 31, 33}) {
    info.SetUDIDSecret(std::string(length, 's'));
    EXPECT_THROW(info.UDIDForVendor(), SecretKeyDoesNotSetException);
  }
  info.SetUDIDSecret(std::string(32, 's'));
  EXPECT_EQ(info.UDIDForVendor(), Device::Current().UniqueIdentifier());
}

TEST(IdentifierImpl, DeletingAnIdentifierAlsoDeletesTheVendorKey) {
  SettingsStore& settings = Device::Current().Settings();
  // Written straight to the settings, since the deletion below must remove this key although the
  // store never set it.
  settings.SetString("UDIDForVendor", "vendor");
  IdentifierImpl store;
  ASSERT_TRUE(store.SetIdentifier("Path", "abc", "", false));
  EXPECT_EQ(settings.GetString("OrvexNativeDeviceInfoIdentifierPath"), "abc");
  ASSERT_TRUE(store.DeleteIdentifier("Path", false));
  EXPECT_FALSE(store.HasIdentifier("Path", false));
  EXPECT_FALSE(settings.HasKey("UDIDForVendor"));
}

TEST(ScreenShotShare, AddsTheValidTagsOrElseTheDefaultOne) {
  // Dropped are "b" without its '#', "#" without a name, "#x#y" with a second '#', and the empty
  // one. Each tag kept gets its own line.
  ScreenShotShare::ShareScreenShot("My room", {"#a", "b", "#", "#x#y", "", "#ok"}, "", "room.png");
  EXPECT_EQ(RecordingDevice::Current().posts.back().text, "My room\n#a\n#ok");
  ScreenShotShare::ShareScreenShot("My room", {""}, "", "room.png");
  EXPECT_EQ(RecordingDevice::Current().posts.back().text, "My room\n#Tunora");
}

}  // namespace
}  // namespace tunora
