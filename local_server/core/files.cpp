#include "local_server/core/files.h"

#include "engine/device/file_io.h"
#include "engine/format/strings.h"
#include "local_server/core/refusal.h"

namespace tunora::local {
namespace {

// How many parts of a path come before the file's name, counting the empty one before the first slash.
constexpr size_t PACK_PREFIX_PARTS = 5;
constexpr size_t WEB_PREFIX_PARTS = 2;

/// Empty when a part could lead out of the folder.
std::filesystem::path RelativeName(const std::string& path, size_t prefixParts) {
  const std::vector<std::string> parts = Split(path, '/');
  std::filesystem::path name;
  for (size_t i = prefixParts; i < parts.size(); ++i) {
    if (parts[i] == ".." || parts[i].find('\0') != std::string::npos) return {};
    name /= parts[i];
  }
  return name;
}

std::string ContentTypeOf(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> TYPES = {
      {".html", "text/html; charset=utf-8"}, {".css", "text/css"}, {".png", "image/png"}, {".jpg", "image/jpeg"}};
  const auto type = TYPES.find(file.extension());
  return type == TYPES.end() ? "application/octet-stream" : type->second;
}

Reply ServeFile(const std::filesystem::path& file, const std::string& path) {
  std::error_code unreadable;
  if (std::filesystem::is_regular_file(file, unreadable)) {
    return {.body = ReadFileText(file), .contentType = ContentTypeOf(file)};
  }
  Log::Warning("server: no file for {}", Logged(path));
  return Reply::Error(Status::NOT_FOUND, "There is no such file.");
}

}  // namespace

Reply ServePack(const std::filesystem::path& folder, const std::string& path) {
  return ServeFile(folder / RelativeName(path, PACK_PREFIX_PARTS), path);
}

Reply ServeWebPage(const std::filesystem::path& folder, const std::string& path) {
  std::filesystem::path name = RelativeName(path, WEB_PREFIX_PARTS);
  if (!name.has_extension()) name += ".html";
  return ServeFile(folder / name, path);
}

}  // namespace tunora::local
