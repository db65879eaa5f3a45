#include "engine/assets/prefab.h"

#include "engine/assets/layout_reader.h"

namespace engine {
namespace {

Shared<Asset> DecodePrefab(const AssetSource& source) {
  return MakeShared<Prefab>(std::move(AssembleLayout(source).at(0)));
}

// Kept, because fields know a template only through a weak Ref.
const bool REGISTERED = AssetDecoders::Register(
    {.type = "layout", .assetClass = typeid(Prefab), .decode = &DecodePrefab, .keeping = Keeping::UntilUnload});

}  // namespace

Prefab::Prefab(std::unique_ptr<GameObject> root) : m_root(std::move(root)) {}

Prefab::~Prefab() = default;

}  // namespace engine
