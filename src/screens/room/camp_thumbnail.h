#pragma once

#include "engine/core/shared.h"

namespace engine {
class Sprite;
}

namespace tunora {

/// The picture of a room from its text, as rooms keep and send it: an empty text is `noData`, "default" and "reset"
/// are the two built-in pictures (`offsets` 0 and 1), and any other text is the Base64 of a PNG or JPEG. Other
/// players send these, so a text that is no Base64 or no picture, or a built-in one that is missing, gives `noData`.
Shared<engine::Sprite> CampThumbnailSprite(const std::string& text, const Shared<engine::Sprite>& noData,
                                           const std::vector<Shared<engine::Sprite>>& offsets);

}  // namespace tunora
