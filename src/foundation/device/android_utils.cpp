/*
 * Forwards folder and permission queries to the current device, keeping no copy of the answers.
 */
#include "foundation/device/android_utils.h"

#include "engine/device/device.h"

namespace tunora::AndroidUtils {

std::string PersistentDataPath() { return Device::Current().Folders().data; }
std::string TemporaryCachePath() { return Device::Current().Folders().cache; }

bool CheckSelfPermission(AndroidPermission permission) {
  // The enumerator's name becomes part of the permission, as in
  // "android.permission.READ_EXTERNAL_STORAGE", so renaming one changes what is asked.
  return CheckSelfPermission("android.permission." + EnumName(permission));
}

bool CheckSelfPermission(std::string_view permission) { return Device::Current().HasPermission(permission); }

}  // namespace tunora::AndroidUtils
