/*
 * Lists the scenes kept under the scene folder and loads them. A scene is decoded like any other
 * asset, into an AssembledScene that holds objects not yet placed. Load then creates an empty
 * scene, unloads the earlier ones in Single mode and moves the objects in.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/layout_reader.h"
#include "engine/assets/mounted_packs.h"
#include "engine/assets/pack_format.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine::SceneLoader {
namespace {

/// A scene's top-level objects, ready to be placed. Loading uses them up.
class AssembledScene : public Asset {
 public:
  explicit AssembledScene(const AssetSource& source) : m_roots(AssembleLayout(source)) {}

  std::vector<std::unique_ptr<GameObject>> TakeRoots() { return std::move(m_roots); }

 private:
  std::vector<std::unique_ptr<GameObject>> m_roots;
};

Shared<Asset> DecodeScene(const AssetSource& source) { return MakeShared<AssembledScene>(source); }

// Never kept, because TakeRoots empties the asset: a second load from a kept one would give a
// scene without objects.
const bool REGISTERED = AssetDecoders::Register(
    {.type = "scene", .assetClass = typeid(AssembledScene), .decode = &DecodeScene, .keeping = Keeping::Never});

bool IsFirstScene(const std::string& resource) {
  const Json meta = Resources::PackOf(resource)->MetaOf(resource);
  // The key alone marks a first scene, whatever its value. Meta may be null, hence the check for
  // an object.
  return meta.is_object() && meta.get_object().contains("first");
}

}  // namespace

std::vector<std::string> ScenePaths() {
  std::vector<std::string> paths = Resources::List(PackFormat::SCENE_FOLDER);
  // This must come before the folder is cut off, since IsFirstScene looks the full path up. Being
  // stable, it leaves both groups in their sorted order.
  std::ranges::stable_partition(paths, &IsFirstScene);
  for (std::string& path : paths) path.erase(0, PackFormat::SCENE_FOLDER.size());
  return paths;
}

Ref<Scene> Load(std::string_view path, Mode mode, const std::string& name) {
  const auto assembled = Resources::Load<AssembledScene>(fmt::format("{}{}", PackFormat::SCENE_FOLDER, path));
  // Checked before anything is unloaded, so a failed load leaves the current scenes as they were.
  if (!assembled) {
    Log::Error("Cannot load the scene {}", path);
    return nullptr;
  }

  // Taken before the new scene exists, so that the loop below cannot unload it.
  const std::vector<Ref<Scene>> previous = Scene::Loaded();
  const Ref<Scene> scene = Scene::CreateEmpty(name.empty() ? assembled->Name() : name);
  if (mode == Mode::Single) {
    for (const Ref<Scene>& other : previous) {
      // A scene in the list may have gone while an earlier one was unloading.
      if (other) other->Unload();
    }
    scene->MakeActive();
    Texture::NoteSceneChange();
    GlyphAtlas::Instance().NoteSceneChange();
  }
  for (auto& root : assembled->TakeRoots()) {
    // Tested for every root, as the scene may go while they are being placed. The roots left over
    // are then destroyed with the list.
    if (scene) GameObject::Place(std::move(root), nullptr, scene);
  }
  return scene;
}

}  // namespace engine::SceneLoader
