/*
 * Turns an enum value into an index of m_sprites and puts that sprite on an image. The overloads
 * differ only in how they get the index.
 */
#include "scenes/indicators/icon_image_table.h"

namespace tunora {

DESCRIBE(IconImageTable) { FIELDS(m_image, m_sprites); }

void IconImageTable::SetToImage(const Ref<Image>& image, MusicRanks rank) const {
  SetToImageInternal(image, static_cast<int>(rank));
}

void IconImageTable::SetToImage(const Ref<Image>& image, MusicFeelTypes feelType) const {
  // All takes sprite 0 whatever its own number; any other feel type uses its number.
  SetToImageInternal(image, feelType == MusicFeelTypes::All ? 0 : static_cast<int>(feelType));
}

void IconImageTable::SetToImage(const Ref<Image>& image, MusicSingerTypes singerType) const {
  SetToImageInternal(image, static_cast<int>(singerType) - 1);
}

void IconImageTable::SetToImage(const Ref<Image>& image, MusicDifficulties difficulty) const {
  SetToImageInternal(image, static_cast<int>(difficulty) - 1);
}

void IconImageTable::SetToImageInternal(const Ref<Image>& image, int index) const {
  // A singer type or difficulty numbered 0 arrives as -1 and leaves the image as it was.
  if (index >= 0 && index < std::ssize(m_sprites)) image->SetSprite(m_sprites[index]);
}

}  // namespace tunora
