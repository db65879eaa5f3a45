/*
 * Finds a model's files under the name that each source uses. In a binder, motion and model files
 * carry an added ".bytes"; the built-in resources are asked for without ".json" or ".png".
 */
#include "presentation/model/platform_manager.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/json.h"
#include "engine/format/strings.h"
#include "engine/graphics/texture.h"
#include "server/load/assets_binder.h"

namespace tunora {

// With a binder, "idle.mtn" is read as "idle.mtn.bytes"; without one, the path goes on unchanged.
std::optional<std::string> PlatformManager::LoadBytes(const std::string& path) const {
  const bool isMotion = path.find(".mtn") != std::string::npos;
  return LoadString(m_binder && isMotion ? path + ".bytes" : path);
}

// Only the resources branch drops ".json", so a binder needs the full file name.
std::optional<std::string> PlatformManager::LoadString(const std::string& path) const {
  const Shared<TextAsset> asset =
      m_binder ? m_binder->LoadAsset<TextAsset>(path) : Resources::Load<TextAsset>(ReplaceAll(path, ".json", ""));
  if (!asset) return std::nullopt;
  return asset->Text();
}

std::optional<Model> PlatformManager::LoadModel(const std::string& path) const {
  const bool isModel = path.find(".moc") != std::string::npos;
  const std::optional<std::string> text = LoadString(m_binder && isModel ? path + ".bytes" : path);
  if (!text) return std::nullopt;
  // Reached only with text in hand; a missing file has already returned none, and no parse is
  // tried.
  return Model(FromJsonText<ModelData>(*text));
}

void PlatformManager::LoadTexture(Model& model, int number, const std::string& path) const {
  model.SetTexture(
      number, m_binder ? m_binder->LoadAsset<Texture>(path) : Resources::Load<Texture>(ReplaceAll(path, ".png", "")));
}

}  // namespace tunora
