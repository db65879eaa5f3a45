/*
 * Gathers small pictures by pack, group and scale, then packs each group onto pages. Offer may run
 * on many threads, but AddTo reads and empties the groups without the lock, so all offers must be
 * over by then. Each picture becomes a sprite that names its page and area, and each page a hidden
 * picture.
 */
#include "content/tool/pictures/atlases.h"

#include "engine/format/bytes.h"

namespace tunora::content {
namespace {

constexpr int ATLAS_SIDE = 2048;
constexpr int LARGEST_SHARING_SIDE = 512;
/// Each picture's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int GUTTER = 2;

// For a picture 4 pixels wide, x runs from -2 to 5 and reads columns 0, 0, 0, 1, 2, 3, 3, 3.
void PasteWithGutter(Bitmap& atlas, const Bitmap& picture, glm::ivec2 place) {
  for (int y = -GUTTER; y < picture.Height() + GUTTER; ++y) {
    for (int x = -GUTTER; x < picture.Width() + GUTTER; ++x) {
      atlas.At(place.x + x, place.y + y) =
          picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
    }
  }
}

}  // namespace

bool Atlases::Offer(const std::string& pack, const std::string& group, std::string name, const Location& where,
                    const Picture& picture) {
  const glm::ivec2 size = picture.PixelSize();
  if (!picture.mayShareAtlas || std::max(size.x, size.y) > LARGEST_SHARING_SIDE) return false;
  const std::scoped_lock lock(m_mutex);
  // The scale is part of the key because a page has a single scale, taken from its first member.
  m_groups[{pack, fmt::format("{}_x{}", group, picture.meta.scale)}].push_back({std::move(name), where, picture});
  return true;
}

void Atlases::AddTo(Build& build) {
  for (auto& [key, members] : m_groups) {
    const auto& [pack, group] = key;
    // By name first, so that the pages do not depend on the order in which the steps offered them.
    std::ranges::sort(members, {}, &Member::name);
    // Being stable, this sort keeps the name order among pictures of equal height.
    std::ranges::stable_sort(members, std::greater(),
                             [](const Member& member) { return member.picture.PixelSize().y; });

    // Shelves, from the tallest picture down.
    std::vector<std::vector<Member>> pages(1);
    glm::ivec2 corner(0);
    int shelfEnd = 0;
    for (Member& member : members) {
      // A picture of 100x60 takes a cell of 104x64. The largest cell is 516 a side, so an empty
      // page has room for any, and no page stays empty.
      const glm::ivec2 cell = member.picture.PixelSize() + 2 * GUTTER;
      // With corner.x at 2000, a cell 104 wide would end at 2104, past 2048, so it opens a new
      // shelf below the current one.
      if (corner.x + cell.x > ATLAS_SIDE) corner = {0, shelfEnd};
      if (corner.y + cell.y > ATLAS_SIDE) {
        pages.emplace_back();
        corner = {0, 0};
        shelfEnd = 0;
      }
      member.place = corner + GUTTER;
      corner.x += cell.x;
      shelfEnd = std::max(shelfEnd, corner.y + cell.y);
      pages.back().push_back(std::move(member));
    }

    for (size_t page = 0; page < pages.size(); ++page) {
      const std::string name = fmt::format("_atlases/{}_{}", group, page);
      const std::vector<Member>& on = pages[page];
      glm::ivec2 size(1);
      std::string recipe = "atlas/1";
      for (const Member& member : on) {
        // The page is cut to what its cells cover: a lone 100x60 picture at (2, 2) gives 104x64.
        size = glm::max(size, member.place + member.picture.PixelSize() + GUTTER);
        recipe += fmt::format("\n{} {} {}", member.picture.file.Key(), member.place.x, member.place.y);
        PackFormat::PictureMeta meta = member.picture.meta;
        meta.atlas = name;
        meta.area = Vec4(member.place, member.picture.PixelSize());
        build.Add(pack, {member.name, "sprite", {}, ToJson(meta).as_object()}, member.where);
      }
      // The members are copied into the function, as `pages` is gone after this group.
      Picture atlas{build.Cached(recipe, [on, size] {
        Bitmap bitmap(size.x, size.y);
        for (const Member& member : on) PasteWithGutter(bitmap, DecodePicture(member.picture.file), member.place);
        return ToText(bitmap.EncodePng());
      })};
      atlas.meta.scale = on.front().picture.meta.scale;
      PackedAsset asset = atlas.AsAsset(name);
      asset.isHidden = true;
      build.Add(pack, std::move(asset), on.front().where);
    }
  }
  m_groups.clear();
}

}  // namespace tunora::content
