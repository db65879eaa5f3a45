#pragma once

#include <map>

#include "engine/graphics/sprite.h"

namespace engine {

class GameObject;

/// Copies sprites of many textures onto one, so that what draws them can share draw calls. Each copy keeps its
/// source's name, size, pivot and border, and is drawn as it was: the pixels around it, or its source's edge where the
/// source ends, come along, so that filtering reads the same. What lies beyond a few transparent pixels around the
/// picture of a sprite without a border is left off the sheet, and its copy has it as margins.
///
/// Returns the copies in the order of `sprites`: a sprite that appears twice has one copy. One that is none, lies on a
/// texture drawn into, has another density than the first, or does not fit stays as it is. The same sprites packed
/// again while all their copies are held get the same copies, on the sheet named the first time.
std::vector<Shared<Sprite>> PackSprites(const std::vector<Shared<Sprite>>& sprites, const std::string& name);

/// Pictures of many textures copied onto a few large ones, its pages, as PackSprites copies them, so that what draws
/// them shares draw calls. A scene that shows many pictures, each from a pack of its own (a room's furniture), adds
/// them as it loads and puts the copies in their place:
///   SpriteAtlas atlas("room_objects");
///   atlas.Add(SpriteAtlas::SpritesOf(*prefab->Root()));
///   atlas.Apply(*prefab->Root());  // objects made from the template now draw from the pages
/// The sprites that it is given at once go onto pages of their own, as many as they need, each as small as they fit
/// in, and those of another density onto others. One on a texture drawn into or too large to copy stays as it is, and
/// so does one that would be alone on a page. It holds the sprites that it has copies of, so that one asked for again
/// by name, from the pack that holds it, is the same and finds its copy; the pictures are decoded only while they are
/// copied. The pages live for as long as the atlas or any copy does.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : m_name(std::move(name)) {}

  /// Copies those that it has no copy of yet.
  void Add(const std::vector<Shared<Sprite>>& sprites);
  /// Its copy of the sprite, or else the sprite itself.
  Shared<Sprite> CopyOf(const Shared<Sprite>& sprite) const;
  /// The sprites that the components of the object, and of all below it, hold in their described fields, in lists and
  /// records too, once each.
  static std::vector<Shared<Sprite>> SpritesOf(const GameObject& object);
  /// Puts the copies in place of the sprites in those fields, of a template too; how many it put in.
  int Apply(GameObject& object) const;
  int PageCount() const { return m_pages; }

 private:
  std::string m_name;
  int m_pages = 0;
  struct Copy {
    Shared<Sprite> source, copy;
  };
  std::map<const Sprite*, Copy> m_copies;
};

}  // namespace engine
