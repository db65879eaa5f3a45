/*
 * Builds game objects from the JSON list of a layout. AddObject makes each object with its
 * components and parent link, and queues the fields of every component. SetFields then fills them
 * in, and the values that name objects or assets come back to ResolveReference and the inherited
 * ResolveAsset. The queue points into the JSON, which must therefore outlive Read.
 */
#include "engine/assets/layout_reader.h"

#include "engine/assets/prefab.h"
#include "engine/core/record.h"

namespace engine {
namespace {

// For example, node 3 with component 1 is the second component of the fourth node. Without a
// component, the reference is to the object itself.
struct ObjectAddress {
  int node = 0;
  std::optional<int> component;
  std::string prefab;
  RECORD_FIELDS(node, component, prefab)
};

class LayoutReader : public AssetResolver {
 public:
  using AssetResolver::AssetResolver;

  /// In two passes, since a field may refer to an object that comes later.
  std::vector<std::unique_ptr<GameObject>> Read(const JsonArray& nodes) {
    for (const Json& node : nodes) AddObject(node.as_object());
    for (const auto& [component, fields] : m_fields) SetFields(*component, *fields);
    return std::move(m_roots);
  }

  Object* ResolveReference(const Json& json, const ReferenceType&) override {
    if (json.is_null()) return nullptr;
    const auto address = FromJson<ObjectAddress>(json);
    GameObject& object = address.prefab.empty() ? *m_objects.at(address.node)
                                                : *Find(address.prefab, typeid(Prefab)).As<Prefab>()->Root();
    if (!address.component) return &object;
    return object.Components().at(*address.component).get();
  }

 private:
  void AddObject(const JsonObject& node) {
    std::unique_ptr<GameObject> object = GameObject::Assemble(FromJson<std::string>(node.at("name")));
    if (const Json* tag = node.if_contains("tag")) object->SetTag(FromJson<std::string>(*tag));
    if (const Json* layer = node.if_contains("layer")) object->SetLayer(Layers::Index(layer->as_string()));
    // The key alone counts, whatever its value.
    object->SetActive(!node.contains("inactive"));
    for (const Json& component : node.at("components").as_array()) AddComponent(*object, component.as_array());

    const Json* parentIndex = node.if_contains("parent");
    // The object is not in m_objects yet, so a parent must have a lower index: node 2 can name 0
    // or 1, and at() throws for 2 or more.
    GameObject* parent = parentIndex ? m_objects.at(FromJson<int>(*parentIndex)) : nullptr;
    // The plain pointer stays good after the moves below, since they hand over the ownership and
    // leave the object where it is.
    m_objects.push_back(object.get());
    if (parent) {
      parent->AddAssembledChild(std::move(object));
    } else {
      m_roots.push_back(std::move(object));
    }
  }

  void AddComponent(GameObject& object, const JsonArray& description) {
    const std::string_view className = description.at(0).as_string();
    const ComponentType* type = ComponentType::Find(className);
    if (!type) throw PackError(fmt::format("This program has no component {}", className));
    // A new object comes with its Transform, which is filled in rather than added again. The next
    // line takes the last component, so the Transform must be described first, while it is still
    // the only one.
    if (type != &object.Components().front()->GetComponentType()) object.AddComponent(type->Create());
    m_fields.emplace_back(object.Components().back().get(), &description.at(1).as_object());
  }

  void SetFields(Component& component, const JsonObject& fields) {
    const ComponentType& type = component.GetComponentType();
    for (const auto& [name, value] : fields) {
      const ComponentField* field = type.FindField(name);
      if (!field) throw PackError(fmt::format("{} has no field {}", type.Name(), std::string_view(name)));
      // Passing this reader as the resolver is what lets a field refer to any node of the layout.
      ReadValue(field->type, field->in(component), value, this);
    }
  }

  std::vector<std::unique_ptr<GameObject>> m_roots;
  // Every object in node order, children included, so that an index in the JSON is an index here.
  std::vector<GameObject*> m_objects;
  std::vector<std::pair<Component*, const JsonObject*>> m_fields;
};

}  // namespace

std::vector<std::unique_ptr<GameObject>> AssembleLayout(const AssetSource& source) {
  // The parsed JSON is a temporary that lasts until the end of this statement, and so for both
  // passes.
  return LayoutReader(source.pack).Read(source.ReadJson().as_array());
}

}  // namespace engine
