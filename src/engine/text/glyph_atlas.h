#pragma once

#include "engine/graphics/texture.h"
#include "engine/text/font.h"

namespace engine {

/// The pictures of the glyphs in use, at the very sizes that they are drawn at, packed into a few textures.
class GlyphAtlas {
 public:
  struct Entry {
    const Texture* page = nullptr;  // none for a blank glyph
    Rect uv;
    Rect area;  // in pixels from the pen
  };

  static GlyphAtlas& Instance();

  /// Entries last as long as this is called with the same picture; between pictures, a full atlas starts afresh.
  void BeginPicture(int picture);
  /// Called with each new scene. The glyphs of the scenes before stay for the scenes that show them again, but once
  /// they fill more than one page the atlas starts afresh with the next picture, so that the pages of texts that came
  /// and went are not held for the rest of the game.
  void NoteSceneChange() { m_startsAfresh = true; }
  const Entry& Find(const Font& font, uint32_t glyph, const Font::GlyphLook& look);

 private:
  /// A row of glyphs of about one height.
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  /// The look's numbers by their bits, so that a key is always equal to itself.
  struct Key {
    int font;
    uint32_t glyph;
    uint32_t size;
    uint32_t outline;
    uint32_t shift;
    bool italic;

    Key(const Font& font, uint32_t glyph, const Font::GlyphLook& look);
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  Entry Add(const Font::GlyphPicture& picture);
  Shelf& ShelfFor(int width, int height);

  /// Every glyph of every text is looked up here in each frame.
  std::unordered_map<Key, Entry, KeyHash> m_entries;
  std::vector<std::unique_ptr<Texture>> m_pages;
  std::vector<Shelf> m_shelves;  // of the last page
  int m_picture = 0;
  bool m_startsAfresh = false;
};

}  // namespace engine
