#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The component as a T, which is a component class or an interface; null when it is not one. Defined in
/// component.h.
template <class T>
T* ComponentCast(Component* component);

/// Whether a search also looks at objects that are inactive in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// What re-parenting leaves unchanged.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of a scene: a name, a Transform, components and children. It is owned by its parent (a root by its scene)
/// and known to everyone else through a Ref.
class GameObject final : public Object {
 public:
  /// Without a parent it becomes a root of the active scene. It takes its parent's layer.
  static Ref<GameObject> Create(std::string name, const Ref<GameObject>& parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  /// From Layers::Index.
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }
  void SetLayerRecursively(int layer);

  bool IsActiveSelf() const { return m_isActiveSelf; }
  bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
  /// Runs the enable or disable hooks before it returns. Deactivating ends the tasks hosted here and below.
  void SetActive(bool isActive);

  Transform& GetTransform() const { return *m_transform; }
  Ref<Scene> GetScene() const;

  Ref<GameObject> Parent() const { return m_parent; }
  /// None makes it a root of the scene that it is in. It becomes the last sibling.
  void SetParent(const Ref<GameObject>& parent, Keep keep = Keep::LocalPlacement);
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  GameObject& Child(int index) const { return *m_children.at(index); }
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<GameObject>> Children() const;
  /// True for the object itself too.
  bool IsWithin(const GameObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// A descendant by its path from here: "Panel/Title".
  Ref<GameObject> Find(std::string_view path, Search search = Search::IncludeInactive) const;
  /// The first descendant of that name, depth first.
  Ref<GameObject> FindDeep(std::string_view name, Search search = Search::IncludeInactive) const;

  /// The component's creation hook, and its enable hook when the object is active, run before this returns.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    AddComponent(std::move(component));
    return added;
  }
  void AddComponent(std::unique_ptr<Component> component);
  /// The Transform comes first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // T is a component class or an interface. Searches start with this object itself.
  template <class T>
  Ref<T> GetComponent() const {
    return ComponentCast<T>(FindComponent(&Is<T>));
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return CastAll<T>(FindComponents(&Is<T>));
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return ComponentCast<T>(FindComponentInChildren(&Is<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return CastAll<T>(FindComponentsInChildren(&Is<T>, search));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return ComponentCast<T>(FindComponentInParent(&Is<T>));
  }

  /// Copies this object and all below it, under the name "<name>(Clone)". Only described fields are copied;
  /// references to what is inside lead to the copies, others are shared.
  Ref<GameObject> Clone(const Ref<GameObject>& parent = nullptr) const;

  /// At the end of the frame, or of the one in which the delay (in game time) runs out.
  void Destroy(float delay = 0);
  /// At once. The memory stays until the end of the frame, so a component may destroy its own object.
  void DestroyImmediate();
  void DestroyChildren();

  // Building a tree whose hooks must not run before all of it is in place: Assemble the nodes, add their components
  // and children, set the fields, then Place the root.
  static std::unique_ptr<GameObject> Assemble(std::string name);
  GameObject& AddAssembledChild(std::unique_ptr<GameObject> child);
  /// Runs the creation hooks, parents first, active or not, and then the enable hooks. With no parent the tree
  /// becomes a root of the scene, by default the active one.
  static Ref<GameObject> Place(std::unique_ptr<GameObject> root, const Ref<GameObject>& parent,
                               const Ref<Scene>& scene = {});

 private:
  friend class Component;
  friend class Scene;
  friend class Transform;
  using ComponentTest = bool (*)(Component*);
  using Siblings = std::vector<std::unique_ptr<GameObject>>;

  explicit GameObject(std::string name);

  template <class T>
  static bool Is(Component* component) {
    return ComponentCast<T>(component) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
    std::vector<Ref<T>> cast;
    for (Component* component : components) cast.emplace_back(ComponentCast<T>(component));
    return cast;
  }
  Component* FindComponent(ComponentTest test) const;
  Component* FindComponentInChildren(ComponentTest test, Search search) const;
  Component* FindComponentInParent(ComponentTest test) const;
  std::vector<Component*> FindComponents(ComponentTest test) const;
  std::vector<Component*> FindComponentsInChildren(ComponentTest test, Search search) const;

  void VisitTree(const std::function<void(GameObject&)>& visit);
  Siblings& GetSiblings() const;
  std::unique_ptr<GameObject> Detach();
  static void Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);
  void UpdateActivity();
  void MarkActivity(bool isParentActive, std::vector<Ref<Component>>& affected);

  std::string m_name;
  std::string m_tag;
  int m_layer = 0;
  bool m_isActiveSelf = true;
  bool m_isActiveInHierarchy = false;
  bool m_isPlaced = false;
  bool m_isDying = false;
  GameObject* m_parent = nullptr;
  /// Set for roots only.
  Scene* m_scene = nullptr;
  Transform* m_transform;
  std::vector<std::unique_ptr<Component>> m_components;
  Siblings m_children;
};

/// Up to 32 named layers, which cameras pick by mask. A name gets its number on first use; "Default" is 0.
namespace Layers {
int Index(std::string_view name);
uint32_t Mask(std::string_view name);
}  // namespace Layers

}  // namespace engine
