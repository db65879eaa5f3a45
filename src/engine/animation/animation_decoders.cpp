/*
 * Registers, during static initialization, how the asset types "clip" and "animator" are decoded:
 * the record is read from its source and handed to the matching make function.
 */
#include "engine/animation/animation_data.h"
#include "engine/assets/asset_decoder.h"

namespace engine {
namespace {

template <class T, class Data>
bool RegisterDecoder(std::string type, Shared<T> (*make)(Data, ValueResolver*)) {
  const auto decode = [make](const AssetSource& source) -> Shared<Asset> {
    Data data;
    source.ReadRecord(ValueTypeOf<Data>(), &data);
    // Lives only for this call, so the make function must not keep its address.
    AssetResolver resolver(source.pack);
    return make(std::move(data), &resolver);
  };
  return AssetDecoders::Register(
      {.type = std::move(type), .assetClass = typeid(T), .decode = decode, .record = &ValueTypeOf<Data>});
}

const bool CLIP_REGISTERED = RegisterDecoder("clip", &MakeClip);
const bool ANIMATOR_REGISTERED = RegisterDecoder("animator", &MakeController);

}  // namespace
}  // namespace engine
