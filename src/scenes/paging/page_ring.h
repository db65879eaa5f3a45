#pragma once

#include <span>

#include "engine/core/component.h"

/// The geometry of a row of equally wide pages that closes into a ring. Page k rests at the position -k * width. The
/// strip that holds the pages never moves by more than one page; the pages change places on it instead.
namespace tunora::PageRing {

/// Each slot's distance from the one in view, in pages: 0, 1, 2, -2, -1 for five.
std::vector<int> OffsetTable(int count);
float StripX(float position, float width);
/// Puts each page in its slot on the strip.
void Arrange(std::span<const Ref<GameObject>> pages, std::span<const int> offsetTable, float position, float width);

}  // namespace tunora::PageRing
