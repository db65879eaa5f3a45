/*
 * Builds a post from a message, tags, an address and a picture path, and passes it to the current
 * device. Empty parts are replaced by defaults, and the picture is handed on as a path without
 * being opened here.
 */
#include "foundation/device/screen_shot_share.h"

#include "engine/device/device.h"
#include "engine/device/file_io.h"
#include "engine/format/strings.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"

namespace tunora::ScreenShotShare {

std::filesystem::path ShareScreenShot(const std::string& msg, const std::vector<std::string>& tags,
                                      const std::string& url, const std::string& imagePath) {
  const std::vector<std::string> validTags = TagValidator(tags);
  const std::string tagLines = validTags.empty() ? GetDefaultTag() : Join(validTags, "\n");
  // With the message "Hi" and the tags "#a", "b" and "#", the text is "Hi", a line break and "#a".
  const SharedPost post{.text = (msg.empty() ? GetDefaultMessage() : msg) + "\n" + tagLines,
                        .url = url.empty() ? GetDefaultUrl() : url,
                        .picture = imagePath};
  Debug::LogFormat("[DEBUG] ShareScreenShot Text: {0}, URL: {1}, ImagePath: {2}", post.text, post.url, imagePath);
  return Device::Current().Share(post);
}

std::string GetDefaultTag() { return LocalizationManager::GetText("common/share_default_tag"); }

std::vector<std::string> TagValidator(std::vector<std::string> tags) {
  // rfind finds the last "#", so requiring position 0 rejects "a", "a#b" and "#a#b" alike; the
  // size test drops a lone "#".
  std::erase_if(tags, [](const std::string& tag) { return tag.size() < 2 || tag.rfind('#') != 0; });
  return tags;
}

void SaveImage(const std::string& path, ByteView imageBytes) { WriteFileAtomically(path, imageBytes); }

}  // namespace tunora::ScreenShotShare
