#pragma once

#include "engine/core/game_object.h"

namespace engine {

/// A named list of root objects that are unloaded together.
class Scene final : public Object {
 public:
  static Ref<Scene> CreateEmpty(std::string name);
  /// Where new root objects go. When no scene is loaded, an empty one is made.
  static Scene& Active();
  /// The scene that is never unloaded. It is not among Loaded().
  static Scene& Persistent();
  /// In the order of their creation.
  static std::vector<Ref<Scene>> Loaded();
  static Ref<Scene> FindByName(std::string_view name);
  /// Also empties the persistent scene.
  static void UnloadAll();

  /// The roots of the persistent scene, then those of the loaded ones.
  static std::vector<Ref<GameObject>> AllRoots();
  /// In any scene: by name at any depth, or by a path whose first name is at any depth.
  static Ref<GameObject> FindObject(std::string_view path, Search search = Search::ActiveOnly);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  template <class T>
  static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : AllRoots()) {
      if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
      for (Ref<T>& component : root->GetComponentsInChildren<T>(search)) found.push_back(std::move(component));
    }
    return found;
  }
  template <class T>
  static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front();
  }

  const std::string& Name() const { return m_name; }
  std::vector<Ref<GameObject>> Roots() const;
  void MakeActive();
  /// Makes the object a root of this scene. Scene::Persistent().Adopt(object) lets it survive scene loads.
  void Adopt(GameObject& object);
  /// Destroys the objects at once. When this was the active scene, the newest of the others takes its place.
  void Unload();

 private:
  friend class GameObject;

  explicit Scene(std::string name) : m_name(std::move(name)) {}
  void DestroyRoots();

  std::string m_name;
  std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace engine
