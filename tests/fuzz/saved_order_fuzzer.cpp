#include "foundation/codecs/codec_error.h"
#include "screens/events/special/event_special_save_map.h"

// The stored order of an event's character list, as the device may hold it after any damage.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view text(data, size);
  try {
    const auto map = tunora::EventSpecialSaveMap::Deserialize(text);
    if (tunora::EventSpecialSaveMap::Deserialize(tunora::EventSpecialSaveMap::Serialize(map)) != map) std::abort();
  } catch (const tunora::CodecError&) {
  }
  return 0;
}
