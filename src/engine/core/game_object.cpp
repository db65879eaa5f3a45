/*
 * Keeps the tree of game objects, in which a parent owns its children and a scene its roots, and
 * tells the components when their activity changes. A tree is assembled without hooks and then
 * placed, which runs them. Destroying goes in stages: mark as dying, disable, run the destroy
 * hooks, expire, and bury the memory. Hooks may change the tree, so flags are settled for a whole
 * subtree first, and the hooks then run over a list of Refs, each tested again before its call.
 */
#include "engine/core/game_object.h"

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

bool IsSearched(const GameObject& object, Search search) {
  return search == Search::IncludeInactive || object.IsActiveInHierarchy();
}

std::vector<Ref<Component>> ComponentsOfTree(const GameObject& root) {
  return root.GetComponentsInChildren<Component>(Search::IncludeInactive);
}

}  // namespace

// The object is not placed yet, so adding the Transform runs no hook. Attach uses m_transform
// without a test, so it must be set from here on.
GameObject::GameObject(std::string name) : m_name(std::move(name)) { m_transform = AddComponent<Transform>().Get(); }

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
  auto object = Assemble(std::move(name));
  if (parent) object->m_layer = parent->m_layer;
  return Place(std::move(object), parent);
}

std::unique_ptr<GameObject> GameObject::Assemble(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// Leaves activity and hooks alone; Place does both for the whole tree once its root is handed
// over.
GameObject& GameObject::AddAssembledChild(std::unique_ptr<GameObject> child) {
  Attach(std::move(child), this, nullptr);
  return *m_children.back();
}

Ref<GameObject> GameObject::Place(std::unique_ptr<GameObject> root, const Ref<GameObject>& parent,
                                  const Ref<Scene>& scene) {
  // A Ref and not a pointer, since a hook further down may destroy the object.
  const Ref<GameObject> placed = root.get();
  Attach(std::move(root), parent.Get(), scene ? scene.Get() : &Scene::Active());
  // Must come before MarkActivity, which counts an object as active only once it is placed.
  placed->VisitTree([](GameObject& object) { object.m_isPlaced = true; });

  std::vector<Ref<Component>> activated;
  placed->MarkActivity(!parent || parent->m_isActiveInHierarchy, activated);
  // Components that a creation hook adds later are missing from this list. AddComponent runs their
  // hooks itself, as the object is placed by then.
  const std::vector<Ref<Component>> components = ComponentsOfTree(*placed);
  for (const auto& component : components) {
    if (component) Lifecycle::Create(*component);
  }
  // A second pass, so that the whole list has been through Create before the first component is
  // refreshed.
  for (const auto& component : components) {
    if (component) Lifecycle::Refresh(*component);
  }
  return placed;
}

std::string GameObject::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void GameObject::SetLayerRecursively(int layer) {
  VisitTree([layer](GameObject& object) { object.m_layer = layer; });
}

void GameObject::VisitTree(const std::function<void(GameObject&)>& visit) {
  visit(*this);
  for (const auto& child : m_children) child->VisitTree(visit);
}

// Below an inactive parent only the object's own flag changes: MarkActivity finds the hierarchy
// state as it was and stops.
void GameObject::SetActive(bool isActive) {
  if (m_isActiveSelf == isActive) return;
  m_isActiveSelf = isActive;
  UpdateActivity();
}

void GameObject::UpdateActivity() {
  // All flags first, then the hooks, which may change the hierarchy again.
  std::vector<Ref<Component>> affected;
  MarkActivity(!m_parent || m_parent->m_isActiveInHierarchy, affected);
  for (const auto& component : affected) {
    if (component) Lifecycle::Refresh(*component);
  }
}

void GameObject::MarkActivity(bool isParentActive, std::vector<Ref<Component>>& affected) {
  const bool isActive = isParentActive && m_isActiveSelf && m_isPlaced && !m_isDying;
  // What lies below depends on this state and on its own flags, so an unchanged state ends the
  // walk. With A above B above C and B switched off, switching A on or off stops at B and does not
  // visit C.
  if (m_isActiveInHierarchy == isActive) return;
  m_isActiveInHierarchy = isActive;
  for (const auto& component : m_components) {
    // Tasks end during the marking, before UpdateActivity runs the first hook.
    if (!isActive) component->StopAllTasks();
    affected.emplace_back(component.get());
  }
  for (const auto& child : m_children) child->MarkActivity(isActive, affected);
}

Ref<Scene> GameObject::GetScene() const { return m_parent ? m_parent->GetScene() : m_scene; }

// The list that owns this object. It must have a parent or a scene: the root of a tree that is
// only assembled has neither.
GameObject::Siblings& GameObject::GetSiblings() const { return m_parent ? m_parent->m_children : GetScene()->m_roots; }

std::unique_ptr<GameObject> GameObject::Detach() {
  Siblings& siblings = GetSiblings();
  const auto place = siblings.begin() + SiblingIndex();
  // Ownership is taken out before the erase, which would otherwise delete the object. Afterwards
  // neither parent nor scene is set until Attach sets one.
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  m_parent = nullptr;
  m_scene = nullptr;
  return self;
}

void GameObject::Attach(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
  object->m_parent = parent;
  // Only a root stores its scene; the others find it by walking up, so a subtree can change scene
  // without a visit to each object.
  object->m_scene = parent ? nullptr : scene;
  object->m_transform->MarkMoved();
  (parent ? parent->m_children : scene->m_roots).push_back(std::move(object));
}

void GameObject::SetParent(const Ref<GameObject>& parent, Keep keep) {
  if (parent == m_parent || m_isDying) return;
  // A loop would cut the objects off from the scene that owns them, and walks up the parents, such
  // as Path, would not end.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");

  const Transform::WorldPlacement placement = m_transform->GetWorldPlacement();
  // Read before Detach clears it. It is needed when there is no new parent and the object becomes
  // a root.
  Scene* scene = GetScene().Get();
  Attach(Detach(), parent.Get(), scene);
  if (keep == Keep::WorldPlacement) m_transform->SetWorldPlacement(placement);
  // The new parent may differ in activity. Hooks run last, so they see the final place in the tree
  // and the restored placement.
  UpdateActivity();
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> children;
  for (const auto& child : m_children) children.emplace_back(child.get());
  return children;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
  const Siblings& siblings = GetSiblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  Siblings& siblings = GetSiblings();
  const auto from = siblings.begin() + SiblingIndex();
  // Out-of-range indices go to the nearest end, which SetAsLastSibling relies on.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating keeps the order of the others. In A B C D, moving A to 2 gives B C A D, and moving D
  // to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Ref<GameObject> GameObject::Find(std::string_view path, Search search) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_children) {
    if (child->m_name != path.substr(0, slash) || !IsSearched(*child, search)) continue;
    if (slash == std::string_view::npos) return child.get();
    // When the rest of the path is not found here, the next child of the same name is tried. With
    // two children named Panel, "Panel/Title" is found even if only the second has a Title.
    if (Ref<GameObject> found = child->Find(path.substr(slash + 1), search)) return found;
  }
  return nullptr;
}

Ref<GameObject> GameObject::FindDeep(std::string_view name, Search search) const {
  for (const auto& child : m_children) {
    // An inactive child is passed over together with all that is below it.
    if (!IsSearched(*child, search)) continue;
    if (child->m_name == name) return child.get();
    if (Ref<GameObject> found = child->FindDeep(name, search)) return found;
  }
  return nullptr;
}

void GameObject::AddComponent(std::unique_ptr<Component> component) {
  const Ref<Component> added = component.get();
  component->m_object = this;
  m_components.push_back(std::move(component));
  if (!m_isPlaced) return;
  Lifecycle::Create(*added);
  // The creation hook may have destroyed the component, hence the test.
  if (added) Lifecycle::Refresh(*added);
}

Component* GameObject::FindComponent(ComponentTest test) const {
  for (const auto& component : m_components) {
    if (test(component.get())) return component.get();
  }
  return nullptr;
}

Component* GameObject::FindComponentInChildren(ComponentTest test, Search search) const {
  if (Component* own = FindComponent(test)) return own;
  for (const auto& child : m_children) {
    // Tests the child's own flag, not its state in the hierarchy. A search that starts at an
    // inactive object therefore still covers that object and the children that are switched on
    // themselves.
    if (search == Search::ActiveOnly && !child->m_isActiveSelf) continue;
    if (Component* found = child->FindComponentInChildren(test, search)) return found;
  }
  return nullptr;
}

Component* GameObject::FindComponentInParent(ComponentTest test) const {
  if (Component* own = FindComponent(test)) return own;
  return m_parent ? m_parent->FindComponentInParent(test) : nullptr;
}

std::vector<Component*> GameObject::FindComponents(ComponentTest test) const {
  std::vector<Component*> found;
  for (const auto& component : m_components) {
    if (test(component.get())) found.push_back(component.get());
  }
  return found;
}

std::vector<Component*> GameObject::FindComponentsInChildren(ComponentTest test, Search search) const {
  // An object's own components come before those of its children, which gives Place its
  // parents-first order.
  std::vector<Component*> found = FindComponents(test);
  for (const auto& child : m_children) {
    if (search == Search::ActiveOnly && !child->m_isActiveSelf) continue;
    std::ranges::copy(child->FindComponentsInChildren(test, search), std::back_inserter(found));
  }
  return found;
}

void GameObject::Destroy(float delay) { Lifecycle::DestroyLater(this, delay); }

void GameObject::DestroyImmediate() {
  if (m_isDying) return;
  // Marked before the first hook, so that a hook that destroys one of these objects again returns
  // at once and SetParent leaves them where they are.
  VisitTree([](GameObject& object) { object.m_isDying = true; });
  // Dying objects count as inactive, so components are refreshed as inactive before their destroy
  // hooks run.
  UpdateActivity();
  for (const auto& component : ComponentsOfTree(*this)) {
    if (component) Lifecycle::Destroy(*component);
  }
  // Objects expire only after the destroy hooks of the whole list, so those hooks can still reach
  // one another's objects.
  VisitTree([](GameObject& object) {
    for (const auto& component : object.m_components) component->Expire();
    object.Expire();
  });
  // A destroy hook may have unloaded the scene, which then has let go of this object already.
  if (m_parent || m_scene) Lifecycle::Bury(Detach());
}

void GameObject::DestroyChildren() {
  // Destroy puts the work off, so the list does not change during this loop.
  for (const auto& child : m_children) child->Destroy();
}

int Layers::Index(std::string_view name) {
  constexpr size_t MAX_LAYERS = 32;
  static std::vector<std::string> names{"Default"};
  const auto known = std::ranges::find(names, name);
  if (known != names.end()) return static_cast<int>(known - names.begin());
  // Numbers run from 0 to 31, so that each has a bit in the 32-bit mask. Names are not removed,
  // and a number stays valid once given.
  if (names.size() == MAX_LAYERS) throw std::logic_error("Too many layers");
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

uint32_t Layers::Mask(std::string_view name) { return 1u << Index(name); }

}  // namespace engine
