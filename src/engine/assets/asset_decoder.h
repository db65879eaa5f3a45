#pragma once

#include <deque>

#include "engine/assets/pack.h"

namespace engine {

/// What an asset is decoded from.
struct AssetSource {
  Pack& pack;
  const std::string& name;
  /// What the index says beside the name and the type: a picture's border, say.
  const Json& meta;
  /// Reads the asset's bytes; throws PackError.
  std::function<std::vector<uint8_t>()> read;

  Json ReadJson() const;
  /// Fills a described record. The assets that it names are looked for in the pack, then in the built-in resources.
  void ReadRecord(const ValueType& type, void* record) const;
};

/// How long a pack keeps a loaded asset, to hand it out again.
enum class Keeping { Never, WhileReferenced, UntilUnload };

/// Makes one class of asset from one type of pack entry. It throws when the data is bad.
struct AssetDecoder {
  /// As the index has it: "picture", "text", "bytes", "layout", "clip".
  std::string type;
  const std::type_info& assetClass;
  std::function<Shared<Asset>(const AssetSource&)> decode;
  /// A second way to load the entry, such as a picture's Sprite. Loading as a plain Asset gives the first.
  bool isSecondary = false;
  Keeping keeping = Keeping::WhileReferenced;
  /// For an asset that is written as a described record, in a file of its own or inline in a layout.
  LazyValueType record = nullptr;
};

namespace AssetDecoders {

/// Call it at namespace scope, in a source file:
///   const bool REGISTERED = AssetDecoders::Register({"font", typeid(Font), &DecodeFont});
bool Register(AssetDecoder decoder);
const std::deque<AssetDecoder>& All();

/// Registers an asset that is written in YAML as a described record, in *.<type>.yaml files or inline in a layout's
/// Shared<T> field. The content build checks both against the record. T is the record itself or is constructed from it.
///   const bool REGISTERED = AssetDecoders::RegisterRecord<AnimationClip, ClipData>("clip");
template <class T, class Record = T>
bool RegisterRecord(std::string type) {
  const auto decode = [](const AssetSource& source) -> Shared<Asset> {
    Record record{};
    source.ReadRecord(ValueTypeOf<Record>(), &record);
    return MakeShared<T>(std::move(record));
  };
  return Register({.type = std::move(type), .assetClass = typeid(T), .decode = decode, .record = &ValueTypeOf<Record>});
}

}  // namespace AssetDecoders

/// Finds the assets that a layout or a record names, and decodes those that it holds inline.
class AssetResolver : public ValueResolver {
 public:
  explicit AssetResolver(Pack& pack) : m_pack(pack) {}

  Object* ResolveReference(const Json& json, const ReferenceType& type) override;
  Shared<Asset> ResolveAsset(const Json& json, const AssetType& type) override;

 protected:
  Shared<Asset> Find(std::string_view name, const std::type_info& type) const;

 private:
  Pack& m_pack;
};

}  // namespace engine
