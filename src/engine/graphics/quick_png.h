#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace engine {

/// The same pixels as Bitmap::EncodePng in a file about a third larger, made in a quarter of the time: for pictures
/// that are only kept to be looked at.
std::vector<uint8_t> EncodeQuickPng(const Bitmap& bitmap);

}  // namespace engine
