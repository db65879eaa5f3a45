#pragma once

#include "engine/core/named_enum.h"

namespace tunora {

/// The collections whose "new" marks the server can clear. A category is sent by its name.
struct RemoveNewMarkDTO {
  NESTED_NAMED_ENUM(Category, CardMaster, CostumeMaster, StoryMaster, VoiceMaster, ItemMaster, RoomMaster,
                    BgImageMaster, SituationCardMaster);
};

}  // namespace tunora
