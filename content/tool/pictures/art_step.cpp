/*
 * Selects the picture files, reads them in parallel into one slot each, then offers them to the
 * shared atlases one by one and adds those that are declined as assets of their own.
 */
#include "content/tool/pictures/atlases.h"

// The pictures of content/art become built-in resources. The small ones of each top folder share atlases.

namespace tunora::content {
namespace {

constexpr std::string_view ART_FOLDER = "content/art/";

bool IsArt(const std::string& path) {
  const bool isPicture = path.ends_with(".svg") || path.ends_with(".png") || path.ends_with(".jpg");
  // A file or folder whose name starts with an underscore is left out.
  return isPicture && path.starts_with(ART_FOLDER) && path.find("/_") == std::string::npos;
}

void BuildArt(Build& build) {
  std::vector<std::string> files = build.GetSources().Files("");
  std::erase_if(files, std::not_fn(&IsArt));
  std::vector<std::optional<Picture>> pictures(files.size());
  build.ForEach(files.size(), [&](size_t i) { pictures[i] = ReadPicture(build, files[i], Scope(build.GetSources())); });

  for (size_t i = 0; i < files.size(); ++i) {
    if (!pictures[i]) continue;
    // "content/art/icons/star.svg" is named "icons/star" and goes to group "icons"; a picture
    // directly in the art folder has its whole name as group.
    const std::string name = files[i].substr(ART_FOLDER.size(), files[i].rfind('.') - ART_FOLDER.size());
    const Location where{InternPath(files[i]), 1};
    if (!build.GetAtlases().Offer(RESOURCES, name.substr(0, name.find('/')), name, where, *pictures[i]))
      build.Add(RESOURCES, pictures[i]->AsAsset(name), where);
  }
}

const bool REGISTERED = RegisterStep("art", &BuildArt);

}  // namespace
}  // namespace tunora::content
