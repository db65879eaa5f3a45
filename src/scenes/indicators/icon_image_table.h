#pragma once

#include "engine/graphics/image.h"
#include "records/music/music_types.h"

namespace tunora {

/// Chooses an image's picture from a list, by a rank (from None), a feel type (All first), a singer type or a
/// difficulty (from Easy).
class IconImageTable : public Component {
  COMPONENT(IconImageTable, Component);

 public:
  template <class Key>
  void SetToImage(Key key) {
    SetToImage(m_image, key);
  }
  void SetToImage(const Ref<Image>& image, MusicRanks rank) const;
  void SetToImage(const Ref<Image>& image, MusicFeelTypes feelType) const;
  void SetToImage(const Ref<Image>& image, MusicSingerTypes singerType) const;
  void SetToImage(const Ref<Image>& image, MusicDifficulties difficulty) const;

 private:
  /// An index outside the list changes nothing.
  void SetToImageInternal(const Ref<Image>& image, int index) const;

  Ref<Image> m_image;
  std::vector<Shared<Sprite>> m_sprites;
};

}  // namespace tunora
