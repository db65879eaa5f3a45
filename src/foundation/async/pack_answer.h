#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets/pack.h"
#include "foundation/async/answer.h"

namespace tunora {

/// A pack opened on a worker, as an answer to await: none, with a logged warning, when the file or the bytes are no
/// pack.
///   const auto pack = co_await OpenPackFileAnswer(path);
///   if (!pack || !*pack) ...
inline Answer<Shared<Pack>> OpenPackFileAnswer(std::filesystem::path path) {
  Answer<Shared<Pack>> opened;
  Pack::OpenFileAsync(std::move(path), opened.Setter());
  return opened;
}
inline Answer<Shared<Pack>> OpenPackMemoryAnswer(std::vector<uint8_t> bytes) {
  Answer<Shared<Pack>> opened;
  Pack::OpenMemoryAsync(std::move(bytes), opened.Setter());
  return opened;
}

}  // namespace tunora
