#pragma once

#include "server/vo/deck_vo.h"

namespace tunora::PutChangeNameDTO {

/// The body that renames a deck.
inline PutChangeNameVO CreatePutChangeNameVO(int deckIndex, std::string name) { return {deckIndex, std::move(name)}; }

}  // namespace tunora::PutChangeNameDTO
