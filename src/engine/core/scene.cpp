/*
 * Keeps the loaded scenes in creation order and controls how their objects are found, moved and
 * ended. Searches walk AllRoots depth first, so the persistent scene is looked through before the
 * loaded ones, and older scenes before newer. Unloading destroys a scene's roots while it is still
 * listed, and only then hands the scene itself to Lifecycle.
 */
#include "engine/core/scene.h"

#include "engine/core/lifecycle.h"

namespace engine {
namespace {

/// Never destroyed: objects end in UnloadAll, with their hooks, and not in whatever order statics are torn down.
std::vector<std::unique_ptr<Scene>>& s_loaded = *new std::vector<std::unique_ptr<Scene>>;
Ref<Scene> s_active;

// An object is tried before its children, and the first match ends the walk. Under ActiveOnly an
// inactive object hides its whole subtree.
Ref<GameObject> FindFirst(GameObject& object, Search search, const std::function<Ref<GameObject>(GameObject&)>& match) {
  if (search == Search::ActiveOnly && !object.IsActiveSelf()) return nullptr;
  Ref<GameObject> found = match(object);
  for (int i = 0; !found && i < object.ChildCount(); ++i) found = FindFirst(object.Child(i), search, match);
  return found;
}

Ref<GameObject> FindFirst(Search search, const std::function<Ref<GameObject>(GameObject&)>& match) {
  for (const Ref<GameObject>& root : Scene::AllRoots()) {
    if (Ref<GameObject> found = FindFirst(*root, search, match)) return found;
  }
  return nullptr;
}

}  // namespace

Ref<Scene> Scene::CreateEmpty(std::string name) { return s_loaded.emplace_back(new Scene(std::move(name))).get(); }

Scene& Scene::Active() {
  // Chosen on demand: an empty s_active falls to the newest loaded scene, and a new one is made
  // only when none is loaded.
  if (!s_active) s_active = s_loaded.empty() ? CreateEmpty("") : s_loaded.back().get();
  return *s_active;
}

Scene& Scene::Persistent() {
  static Scene& persistent = *new Scene("Persistent");
  return persistent;
}

std::vector<Ref<Scene>> Scene::Loaded() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : s_loaded) scenes.emplace_back(scene.get());
  return scenes;
}

Ref<Scene> Scene::FindByName(std::string_view name) {
  const auto scene = std::ranges::find(s_loaded, name, &Scene::m_name);
  return scene == s_loaded.end() ? nullptr : scene->get();
}

void Scene::UnloadAll() {
  // Destroy hooks may create objects, and with them a scene.
  while (!s_loaded.empty() || !Persistent().m_roots.empty()) {
    while (!s_loaded.empty()) s_loaded.back()->Unload();
    Persistent().DestroyRoots();
  }
}

std::vector<Ref<GameObject>> Scene::AllRoots() {
  std::vector<Ref<GameObject>> roots = Persistent().Roots();
  for (const auto& scene : s_loaded) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  return roots;
}

Ref<GameObject> Scene::FindObject(std::string_view path, Search search) {
  const size_t slash = path.find('/');
  // For "Menu/List/Row" each object named "Menu" is asked for "List/Row"; when it has none, the
  // walk goes on to other objects named "Menu". Without a slash the named object itself is the
  // result.
  return FindFirst(search, [&](GameObject& object) -> Ref<GameObject> {
    if (object.Name() != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1), search);
  });
}

Ref<GameObject> Scene::FindWithTag(std::string_view tag) {
  return FindFirst(Search::ActiveOnly,
                   [tag](GameObject& object) -> Ref<GameObject> { return object.Tag() == tag ? &object : nullptr; });
}

std::vector<Ref<GameObject>> Scene::Roots() const {
  std::vector<Ref<GameObject>> roots;
  for (const auto& root : m_roots) roots.emplace_back(root.get());
  return roots;
}

void Scene::MakeActive() { s_active = this; }

void Scene::Adopt(GameObject& object) {
  if (object.m_scene == this || object.m_isDying) return;
  // Leaves its parent first, keeping its place in the world, so that what is then moved between
  // scenes is a root.
  object.SetParent(nullptr, Keep::WorldPlacement);
  GameObject::Attach(object.Detach(), nullptr, this);
}

void Scene::DestroyRoots() {
  while (!m_roots.empty()) {
    // The front is read afresh on each pass, as destroying a root may change the list. One already
    // dying is only detached, not destroyed again.
    GameObject& root = *m_roots.front();
    if (root.m_isDying) {
      Lifecycle::Bury(root.Detach());
    } else {
      root.DestroyImmediate();
    }
  }
}

void Scene::Unload() {
  DestroyRoots();
  // Looked up after the roots are gone, because their hooks may create scenes and so move the
  // list's elements. The persistent scene is not listed, so for it the work ends here.
  const auto place = std::ranges::find(s_loaded, this, &std::unique_ptr<Scene>::get);
  if (place == s_loaded.end()) return;
  Expire();
  Lifecycle::Bury(std::move(*place));
  s_loaded.erase(place);
}

}  // namespace engine
