#include <fmt/format.h>

#include "engine/audio/sound_pack.h"

namespace {

constexpr std::string_view SIGNATURE = "TunoraSound1 ";

/// The pack's own checksum, so that what follows its line is read and not only refused as damaged.
std::string Checksum(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

void Check(std::string_view file) {
  try {
    const std::string written = engine::SoundPack::Parse(file).Serialize();
    if (engine::SoundPack::Parse(written).Serialize() != written) std::abort();
  } catch (const engine::SoundPackError&) {
  }
}

}  // namespace

// A downloaded sound pack after any damage, as it stands and as the index and sounds under a checksum that fits: it is
// refused, or read into what it writes back the same.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view body(data, size);
  Check(body);
  Check(fmt::format("{}{}\n{}", SIGNATURE, Checksum(body), body));
  return 0;
}
