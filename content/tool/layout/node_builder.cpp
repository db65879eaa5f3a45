/*
 * Sorts the keys of a node into components, component fields and plain settings, and changes the
 * node in place. Apply goes over the keys three times: it settles the components that are named,
 * adds those that "image" and "text" imply, and only then assigns values. So the order in which a
 * component and its fields are written does not matter. Applying further keys to the same node
 * builds on what is there, which is how overrides work.
 */
#include "content/tool/layout/node_builder.h"

namespace tunora::content {
namespace {

const std::set<std::string_view> SETTINGS = {"anchor", "at",       "width",  "height", "margin", "pivot",
                                             "scale",  "rotation", "active", "layer",  "tag"};

class NodeBuilder {
 public:
  NodeBuilder(const Schema& schema, LayoutNode& node) : m_schema(schema), m_node(node) {}

  /// Components come first, since the other keys are routed to them.
  void Apply(const Value::Map& keys) {
    AddComponent("Transform", m_node.where);
    for (const auto& [key, value] : keys) {
      if (!IsComponentKey(key)) continue;
      // Only a component of exactly this class goes: "Button: false" leaves a class derived from
      // Button in place.
      if (value == false) {
        std::erase_if(m_node.components, [&](const LayoutComponent& c) { return c.ClassName() == key; });
      } else {
        AddComponent(key, value.where);
      }
    }
    // This waits until the named components are settled, so that a SpriteRenderer written after
    // "image" still prevents an Image, and a component with its own "text" field prevents a Text.
    for (const auto& [key, value] : keys) {
      if (value.IsNull()) continue;
      if (key == "image" && !m_node.FindComponent("SpriteRenderer")) AddComponent("Image", value.where);
      if (key == "text" && OwnersOf("text").empty()) AddComponent("Text", value.where);
    }
    for (const auto& [key, value] : keys) ApplyKey(key, value);
  }

 private:
  // "Button" and "shop::Button" name components, "anchor" does not. The cast is needed because
  // isupper is undefined for negative chars.
  static bool IsComponentKey(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0])) || key.find("::") != std::string::npos;
  }

  /// A class that derives from one which is there takes its place, so a piece's Button can be made a special one.
  void AddComponent(const std::string& name, const Location& where) {
    const SchemaFormat::ComponentClass& type = m_schema.ComponentNamed(name, where);
    // A derived class that is already there satisfies a request for its base. As this comes before
    // the check for abstract, an abstract name can still be used to reach the fields of a concrete
    // component.
    if (m_node.FindComponent(name)) return;
    if (type.abstract) throw SourceError(where, fmt::format("{} is abstract", name));
    for (LayoutComponent& component : m_node.components) {
      if (!IsKindOf(type, component.ClassName())) continue;
      // The new class keeps the fields set so far and the old one's position, so a class derived
      // from Transform stays first.
      component = {&type, where, std::move(component.fields)};
      return;
    }
    m_node.components.push_back({&type, where});
  }

  void ApplyKey(const std::string& key, const Value& value) {
    // A null leaves the earlier value as it is; it does not clear it.
    if (value.IsNull()) return;
    if (IsComponentKey(key)) return SetFields(key, value);
    if (SETTINGS.contains(key)) {
      m_node.settings[key] = value;
    } else if (key == "size") {
      // A single number serves as both front and back: 40 gives 40 by 40, and [40, 20] gives width
      // 40 and height 20.
      const Value::List sides = value.AsList();
      if (sides.empty() || sides.size() > 2) value.Fail("a size is one number or [width, height]");
      m_node.settings["width"] = sides.front();
      m_node.settings["height"] = sides.back();
    } else if (key == "image") {
      SetField(m_node.FindComponent("SpriteRenderer") ? "SpriteRenderer" : "Image", "sprite", value);
    } else if (key == "font_size" && OwnersOf(key).empty()) {
      SetField(m_node.FindComponent("WorldText") ? "WorldText" : "Text", "size", value);
    } else {
      Route(key, value);
    }
  }

  void SetFields(const std::string& className, const Value& fields) {
    // A bool has done its work in Apply, by adding or removing the component, and brings no
    // fields.
    if (fields.IsBool() || !m_node.FindComponent(className)) return;
    for (const auto& [name, value] : fields.Members()) SetField(className, name, value);
  }

  void SetField(const std::string& className, const std::string& name, const Value& value) {
    const std::optional<int> index = m_node.FindComponent(className);
    if (!index) value.Fail(fmt::format("{} has no {}", m_node.name, className));
    LayoutComponent& component = m_node.components[*index];
    // Stored under the schema's spelling, so "font_size" and "fontSize" for a field m_fontSize
    // reach the same entry and the later one replaces the earlier.
    component.fields[FieldNamed(component.type->fields, name, className, value.where).name] = value;
  }

  void Route(const std::string& key, const Value& value) {
    const std::vector<std::string> owners = OwnersOf(key);
    if (owners.empty()) {
      value.Fail(
          fmt::format("'{}' is no key of a node, no parameter, and no field of a component of {}", key, m_node.name));
    }
    if (owners.size() > 1) {
      value.Fail(fmt::format("'{}' is a field of {}: write it under one of them", key, fmt::join(owners, " and ")));
    }
    SetField(owners.front(), key, value);
  }

  /// Where some spell the field exactly so, only those.
  std::vector<std::string> OwnersOf(const std::string& key) const {
    // With one component that has "color" and another that has "m_color", the key "color" belongs
    // to the first alone and is not ambiguous.
    std::vector<std::string> exact;
    std::vector<std::string> alike;
    for (const LayoutComponent& component : m_node.components) {
      const SchemaFormat::Field* field = FindField(component.type->fields, key);
      if (field) (field->name == key ? exact : alike).push_back(component.ClassName());
    }
    return exact.empty() ? alike : exact;
  }

  const Schema& m_schema;
  LayoutNode& m_node;
};

}  // namespace

void ApplyKeys(const Schema& schema, const Value::Map& keys, LayoutNode& node) {
  NodeBuilder(schema, node).Apply(keys);
}

}  // namespace tunora::content
