#pragma once

#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

/// The application's folders and permissions, as the device reports them.
namespace tunora::AndroidUtils {

NAMED_ENUM(AndroidPermission, READ_EXTERNAL_STORAGE, WRITE_EXTERNAL_STORAGE);

std::string PersistentDataPath();
std::string TemporaryCachePath();

bool CheckSelfPermission(AndroidPermission permission);
bool CheckSelfPermission(std::string_view permission);

}  // namespace tunora::AndroidUtils
