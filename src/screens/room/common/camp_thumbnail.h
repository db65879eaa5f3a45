#pragma once

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace engine {
class Sprite;
}

namespace tunora {

/// The picture of a room from its text, as rooms keep and send it: an empty text is `noData`, "default" and "reset"
/// are the two built-in pictures (`offsets` 0 and 1), and any other text is the Base64 of a PNG or JPEG. Other
/// players send these, so a text that is no Base64 or no picture, or a built-in one that is missing, gives `noData`.
/// How a part of the room's menus is given a room's picture by its owner: asked with the room's number, it answers,
/// perhaps frames later, or not at all while the room's picture is not in hand.
using RoomPictureOf = Action<int, Action<Shared<engine::Sprite>>>;
/// The same as a task, which ends once the picture has been handed on.
using RoomPictureTask = std::function<Task(int, Action<Shared<engine::Sprite>>)>;
/// How it is given the picture of a room's kept text (see CampThumbnailSprite); it always answers.
using RoomPictureFrom = Action<const std::string&, Action<Shared<engine::Sprite>>>;

Shared<engine::Sprite> CampThumbnailSprite(const std::string& text, const Shared<engine::Sprite>& noData,
                                           const std::vector<Shared<engine::Sprite>>& offsets);

}  // namespace tunora
