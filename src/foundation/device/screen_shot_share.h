#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/format/bytes.h"

namespace tunora::ScreenShotShare {

/// Hands the message, with a line for each valid tag (or else the default tag), to the device's share sheet. Gives the
/// folder where a device without a sheet kept the post, or else nothing.
std::filesystem::path ShareScreenShot(const std::string& msg, const std::vector<std::string>& tags,
                                      const std::string& url, const std::string& imagePath);

inline std::string GetDefaultMessage() { return ""; }
inline std::string GetDefaultUrl() { return ""; }
std::string GetDefaultTag();
/// Keeps the tags that are one "#" followed by something.
std::vector<std::string> TagValidator(std::vector<std::string> tags);

void SaveImage(const std::string& path, ByteView imageBytes);

}  // namespace tunora::ScreenShotShare
