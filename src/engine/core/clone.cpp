/*
 * Clones a GameObject with its components and children. The first pass builds the whole tree and
 * notes which copy stands for which original; the second copies the described fields and uses
 * those notes to redirect references. The finished tree is then given to Place.
 */
#include "engine/core/transform.h"

namespace engine {
namespace {

/// Copies a tree in two passes, since a field may refer to an object that comes later.
class Cloner {
 public:
  std::unique_ptr<GameObject> Copy(const GameObject& original) {
    std::unique_ptr<GameObject> copy = CopyStructure(original);
    for (const auto& [from, to] : m_components) CopyFields(*from, *to);
    return copy;
  }

 private:
  std::unique_ptr<GameObject> CopyStructure(const GameObject& original) {
    std::unique_ptr<GameObject> copy = GameObject::Assemble(original.Name());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.IsActiveSelf());
    m_copies[&original] = copy.get();

    for (const auto& component : original.Components()) {
      const ComponentType& type = component->GetComponentType();
      // A class without the macros reports its base's type, so Create would make a plain base
      // object in its stead.
      if (const Component& actual = *component; type.CppType() != typeid(actual)) {
        throw std::logic_error(TypeName(typeid(actual)) + " cannot be cloned: it lacks COMPONENT and DESCRIBE");
      }
      // The copy has its own Transform from Assemble, first in its list, so back() is that
      // Transform in the first round and the component just added in later ones.
      if (component.get() != &original.GetTransform()) copy->AddComponent(type.Create());
      m_copies[component.get()] = copy->Components().back().get();
      m_components.emplace_back(component.get(), copy->Components().back().get());
    }
    for (int i = 0; i < original.ChildCount(); ++i) copy->AddAssembledChild(CopyStructure(original.Child(i)));
    return copy;
  }

  void CopyFields(Component& from, Component& to) const {
    const std::function<Object*(Object*)> remap = [this](Object* target) {
      const auto copy = m_copies.find(target);
      // References to objects outside the tree, and null ones, are kept as they are.
      return copy == m_copies.end() ? target : copy->second;
    };
    for (const ComponentField& field : from.GetComponentType().Fields()) {
      CopyValue(field.type, field.in(from), field.in(to), remap);
    }
  }

  std::unordered_map<const Object*, Object*> m_copies;
  std::vector<std::pair<Component*, Component*>> m_components;
};

}  // namespace

Ref<GameObject> GameObject::Clone(const Ref<GameObject>& parent) const {
  std::unique_ptr<GameObject> copy = Cloner().Copy(*this);
  // Only the root is renamed; children keep their names.
  copy->SetName(m_name + "(Clone)");
  return Place(std::move(copy), parent);
}

}  // namespace engine
