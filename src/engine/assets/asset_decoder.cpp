/*
 * Keeps the program-wide list of decoders and turns JSON into records and assets. Source files add
 * their decoders through namespace-scope constants, and the lookups walk that list. The asset
 * fields of a record come back to AssetResolver, which loads a named asset or decodes an inline
 * value with a decoder from the same list.
 */
#include "engine/assets/asset_decoder.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/format/bytes.h"

namespace engine {
namespace {

// A static inside the function exists from the first Register call, whichever source file is
// initialised first. A deque does not move its elements on push_back, and packs use their
// addresses as keys.
std::deque<AssetDecoder>& Registry() {
  static std::deque<AssetDecoder> decoders;
  return decoders;
}

Shared<Asset> DecodeText(const AssetSource& source) { return MakeShared<TextAsset>(source.read()); }

const bool REGISTERED = AssetDecoders::Register({"text", typeid(TextAsset), &DecodeText}) &&
                        AssetDecoders::Register({"bytes", typeid(TextAsset), &DecodeText});

}  // namespace

bool AssetDecoders::Register(AssetDecoder decoder) {
  Registry().push_back(std::move(decoder));
  return true;
}

const std::deque<AssetDecoder>& AssetDecoders::All() { return Registry(); }

Json AssetSource::ReadJson() const { return ParseJson(AsText(read())); }

void AssetSource::ReadRecord(const ValueType& type, void* record) const {
  AssetResolver resolver(pack);
  ReadValue(type, record, ReadJson(), &resolver);
}

// A record on its own has no list of nodes to point into, so only null passes; LayoutReader
// overrides this.
Object* AssetResolver::ResolveReference(const Json& json, const ReferenceType&) {
  if (!json.is_null()) throw PackError("Only a layout can refer to an object");
  return nullptr;
}

Shared<Asset> AssetResolver::ResolveAsset(const Json& json, const AssetType& type) {
  if (json.is_null()) return nullptr;
  if (json.is_string()) return Find(json.get_string(), type.target);

  const auto decoder = std::ranges::find_if(Registry(), [&](const AssetDecoder& candidate) {
    return candidate.record && candidate.assetClass == type.target;
  });
  if (decoder == Registry().end()) throw PackError(TypeName(type.target) + " cannot be written inline");
  // The value becomes bytes again, so that the decoder reads it just as it reads a file. The empty
  // name and meta are temporaries that last only for this call.
  return decoder->decode({m_pack, {}, {}, [&] { return ToBytes(SerializeJson(json)); }});
}

// The pack that has the name decides: if the asset fails to load there, this throws and does not
// try the built-in resources.
Shared<Asset> AssetResolver::Find(std::string_view name, const std::type_info& type) const {
  Shared<Asset> asset = m_pack.Contains(name) ? m_pack.Load(name, type) : Resources::Load(name, type);
  if (!asset) throw PackError(fmt::format("There is no {} named {}", TypeName(type), name));
  return asset;
}

}  // namespace engine
