#include "content/tool/pictures/picture.h"
#include "engine/format/bytes.h"

// The pictures of content/art become built-in resources. The small ones of each top folder share atlases.

namespace tunora::content {
namespace {

constexpr std::string_view ART_FOLDER = "content/art/";
constexpr int ATLAS_SIDE = 2048;
constexpr int LARGEST_SHARING_SIDE = 512;
/// Each picture's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int GUTTER = 2;

struct Artwork {
  std::string name;
  Location where;
  Picture picture;
  glm::ivec2 place;
};

void PasteWithGutter(Bitmap& atlas, const Bitmap& picture, glm::ivec2 place) {
  for (int y = -GUTTER; y < picture.Height() + GUTTER; ++y) {
    for (int x = -GUTTER; x < picture.Width() + GUTTER; ++x) {
      atlas.At(place.x + x, place.y + y) =
          picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
  }
}

void AddAtlas(Build& build, const std::string& name, const std::vector<Artwork>& members) {
  glm::ivec2 size(1);
  std::string recipe = "atlas/1";
  for (const Artwork& member : members) {
    size = glm::max(size, member.place + member.picture.PixelSize() + GUTTER);
    recipe += fmt::format("\n{} {} {}", member.picture.file.Key(), member.place.x, member.place.y);

    PackFormat::PictureMeta meta = member.picture.meta;
    meta.atlas = name;
    meta.area = Vec4(member.place, member.picture.PixelSize());
    build.Add(RESOURCES, {member.name, "sprite", {}, ToJson(meta).as_object()}, member.where);
  }

  Picture atlas{build.Cached(recipe, [members, size] {
    Bitmap bitmap(size.x, size.y);
    for (const Artwork& member : members) PasteWithGutter(bitmap, DecodePicture(member.picture.file), member.place);
    return ToText(bitmap.EncodePng());
  })};
  atlas.meta.scale = members.front().picture.meta.scale;
  PackedAsset asset = atlas.AsAsset(name);
  asset.isHidden = true;
  build.Add(RESOURCES, std::move(asset), members.front().where);
}

/// Fills shelves from the tallest picture down.
void AddAtlases(Build& build, const std::string& group, std::vector<Artwork> artworks) {
  std::ranges::stable_sort(artworks, std::greater(), [](const Artwork& art) { return art.picture.PixelSize().y; });
  std::vector<std::vector<Artwork>> pages(1);
  glm::ivec2 corner(0);
  int shelfEnd = 0;
  for (Artwork& artwork : artworks) {
    const glm::ivec2 cell = artwork.picture.PixelSize() + 2 * GUTTER;
    if (corner.x + cell.x > ATLAS_SIDE) corner = {0, shelfEnd};
    if (corner.y + cell.y > ATLAS_SIDE) {
      pages.emplace_back();
      corner = {0, 0};
      shelfEnd = 0;
    }
    artwork.place = corner + GUTTER;
    corner.x += cell.x;
    shelfEnd = std::max(shelfEnd, corner.y + cell.y);
    pages.back().push_back(std::move(artwork));
  }
  for (size_t i = 0; i < pages.size(); ++i) AddAtlas(build, fmt::format("_atlases/{}_{}", group, i), pages[i]);
}

bool IsArt(const std::string& path) {
  const bool isPicture = path.ends_with(".svg") || path.ends_with(".png") || path.ends_with(".jpg");
  return isPicture && path.starts_with(ART_FOLDER) && path.find("/_") == std::string::npos;
}

void BuildArt(Build& build) {
  std::vector<std::string> files = build.GetSources().Files("");
  std::erase_if(files, std::not_fn(&IsArt));
  std::vector<std::optional<Picture>> pictures(files.size());
  build.ForEach(files.size(), [&](size_t i) { pictures[i] = ReadPicture(build, files[i], Scope(build.GetSources())); });

  std::map<std::string, std::vector<Artwork>> groups;
  for (size_t i = 0; i < files.size(); ++i) {
    if (!pictures[i]) continue;
    const std::string name = files[i].substr(ART_FOLDER.size(), files[i].rfind('.') - ART_FOLDER.size());
    const Artwork artwork{name, {InternPath(files[i]), 1}, *pictures[i]};
    const glm::ivec2 size = artwork.picture.PixelSize();
    if (artwork.picture.mayShareAtlas && std::max(size.x, size.y) <= LARGEST_SHARING_SIDE) {
      groups[fmt::format("{}_x{}", name.substr(0, name.find('/')), artwork.picture.meta.scale)].push_back(artwork);
    } else {
      build.Add(RESOURCES, artwork.picture.AsAsset(name), artwork.where);
    }
  }
  for (auto& [group, artworks] : groups) AddAtlases(build, group, std::move(artworks));
}

const bool REGISTERED = RegisterStep("art", &BuildArt);

}  // namespace
}  // namespace tunora::content
