/*
 * Turns the values on a node into the JSON that the engine reads, led by the field types of the
 * schema. Compile picks a branch by the kind of type, and lists, maps, records and action
 * arguments call back into it for their parts. A reference becomes an address: a node's index in
 * an expanded tree and, where the type asks for it, a component's index on that node. Faults are
 * thrown as SourceErrors; CompileFields catches and reports those of a single field, so the other
 * fields are still compiled.
 */
#include "content/tool/layout/field_compiler.h"

#include "content/tool/catalog.h"
#include "content/tool/language/functions.h"
#include "content/tool/language/scope.h"
#include "content/tool/language/yaml.h"
#include "content/tool/layout/animation_compiler.h"
#include "content/tool/layout/expander.h"
#include "content/tool/layout/layouts.h"
#include "engine/assets/pack_format.h"
#include "engine/format/strings.h"

namespace tunora::content {
namespace {

using SchemaFormat::Type;

bool IsNodeReference(const Value& value) { return value.IsText() && value.Text().starts_with('$'); }

// For a plain text the shape decides, and only in a field whose name ends in "text" or "texts":
// `menu/play` is a code, but `Play / Quit` is not because of its spaces, nor `1/2` because of its
// first digit. An empty text is none either, as text[0] is then the closing zero.
bool IsTextCode(const Value& value, std::string_view fieldName) {
  if (value.style != Value::Style::Plain) return value.style == Value::Style::TextKey;
  const std::string name = PackFormat::Key(fieldName);
  if (!name.ends_with("text") && !name.ends_with("texts")) return false;
  const std::string text = value.Text();
  const auto isCodeLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '/'; };
  return std::isalpha(static_cast<unsigned char>(text[0])) && text.find('/') != std::string::npos &&
         std::ranges::all_of(text, isCodeLetter);
}

// The component is the first on the node that fits the type. The two type names tested first mean
// the node itself, so their address has no component.
JsonObject AddressOf(const LayoutTree& tree, int index, const Type& type, const Value& value) {
  JsonObject address{{"node", index}};
  if (type.name == "GameObject" || type.name == "Object") return address;
  const std::optional<int> component = tree.nodes[index].FindComponent(type.name);
  if (!component) value.Fail(fmt::format("{} has no {}", value.Text(), type.name));
  address["component"] = *component;
  return address;
}

}  // namespace

// The pack name and the tree are kept by reference and must outlive the compiler.
FieldCompiler::FieldCompiler(Build& build, const std::string& pack, const LayoutTree& tree, int node)
    : m_build(build),
      m_sources(build.GetSources()),
      m_schema(build.GetSchema()),
      m_pack(pack),
      m_tree(tree),
      m_node(node) {}

JsonObject FieldCompiler::CompileFields(const LayoutComponent& component) const {
  JsonObject fields;
  for (const auto& [name, value] : component.fields) {
    // A null counts as not written, so a required field that is set to null is still listed as
    // unset.
    if (value.IsNull()) continue;
    try {
      // The result of FindField is not checked, so a component may hold only fields that its type
      // has.
      fields[name] = Compile(FindField(component.type->fields, name)->type, value, name);
    } catch (const SourceError& fault) {
      m_build.Report(fault);
      // The null takes the field's place so that the check for required fields does not complain
      // about it a second time.
      fields[name] = nullptr;
    }
  }

  std::vector<std::string> unset;
  for (const SchemaFormat::Field& field : component.type->fields) {
    if (field.required && !fields.contains(field.name)) unset.push_back(field.name);
  }
  if (!unset.empty()) {
    throw SourceError(component.where,
                      fmt::format("{} needs {} to be set", component.ClassName(), fmt::join(unset, ", ")));
  }
  return fields;
}

Json FieldCompiler::Compile(const Type& type, const Value& value, std::string_view fieldName) const {
  if (value.IsNull()) return nullptr;
  switch (type.Kind()) {
    case ValueKind::Bool: return value.Bool();
    case ValueKind::Int32: return Value(ReadNumber(value, m_sources)).At(value.where).Int();
    case ValueKind::Int64:
    case ValueKind::Float:
    case ValueKind::Double: return Value(ReadNumber(value, m_sources)).ToJson();
    case ValueKind::Text: return CompileText(value, fieldName);
    case ValueKind::Vec2: return CompileVector(value, 2);
    case ValueKind::Vec3: return CompileVector(value, 3);
    case ValueKind::Vec4: return CompileVector(value, 4);
    case ValueKind::Color: return CompileColor(value);
    case ValueKind::Enum: return CompileEnumerator(type, value);
    case ValueKind::List: return CompileList(*type.element, value, fieldName);
    case ValueKind::Record: return CompileRecord(type, value);
    case ValueKind::Reference: return CompileReference(type, value);
    case ValueKind::Asset: return CompileAsset(type, value);
    case ValueKind::Json:
    case ValueKind::Optional: return value.ToJson();
    case ValueKind::Signal: {
      JsonArray actions;
      for (const Value& action : value.AsList()) {
        if (!action.IsNull()) actions.push_back(CompileAction(action));
      }
      return actions;
    }
    case ValueKind::Map: {
      JsonObject members;
      // The field's name is passed on, so texts inside a map or a list follow the same rule for
      // text codes as the field itself.
      for (const auto& [key, member] : value.Members()) members[key] = Compile(*type.element, member, fieldName);
      return members;
    }
  }
  value.Fail("the schema is of another version");
}

Json FieldCompiler::CompileText(const Value& value, std::string_view fieldName) const {
  return Json(IsTextCode(value, fieldName) ? m_build.GetLayouts().TextOf(value) : value.Text());
}

Json FieldCompiler::CompileVector(const Value& value, size_t length) const {
  const Value vector = ReadConstant(value, m_sources);
  // A lone number stays a number instead of becoming a list. A list may be shorter than `length`,
  // such as [1, 2] for a Vec3, and is not filled up.
  if (!vector.IsList()) return ReadNumber(vector, m_sources);
  if (vector.Items().size() > length) value.Fail(fmt::format("expected at most {} numbers", length));
  JsonArray numbers;
  for (const Value& item : vector.Items()) numbers.push_back(ReadNumber(item, m_sources));
  return numbers;
}

Json FieldCompiler::CompileColor(const Value& value) const {
  return value.IsList() ? CompileVector(value, 4) : Json(ColorText(ReadColor(value, m_sources)));
}

Json FieldCompiler::CompileEnumerator(const Type& type, const Value& value) const {
  if (value.IsNumber()) return value.Int();
  const std::vector<std::string>& members = m_schema.MembersOf(type.name);
  const std::string text = value.Text();
  // The exact spelling is looked for first, so it wins over an earlier member that is merely spelt
  // alike.
  if (std::ranges::count(members, text) > 0) return Json(text);
  for (const std::string& member : members) {
    if (IsSpeltAlike(member, text)) return Json(member);
  }
  value.Fail(fmt::format("'{}' is none of {}", text, fmt::join(members, ", ")));
}

Json FieldCompiler::CompileList(const Type& element, const Value& value, std::string_view fieldName) const {
  JsonArray items;
  for (const Value& item : value.AsList()) {
    if (element.Kind() != ValueKind::Reference || !IsNodeReference(item)) {
      items.push_back(Compile(element, item, fieldName));
      continue;
    }
    // One reference can add several entries: a `$Star*` that matches three nodes gives three
    // addresses. CompileReference refuses that for a single field.
    for (const int node : m_tree.Resolve(item.Text(), item)) items.push_back(AddressOf(m_tree, node, element, item));
  }
  return items;
}

Json FieldCompiler::CompileRecord(const Type& type, const Value& value) const {
  JsonObject members;
  for (const auto& [key, member] : value.Members()) {
    const SchemaFormat::Field& field = FieldNamed(m_schema.FieldsOf(type.name), key, type.name, member.where);
    // The result is keyed by the schema's name for the field, not by the key as written, and that
    // name also decides about text codes.
    members[field.name] = Compile(field.type, member, field.name);
  }
  return members;
}

Json FieldCompiler::CompileReference(const Type& type, const Value& value) const {
  if (IsNodeReference(value)) {
    const std::vector<int> nodes = m_tree.Resolve(value.Text(), value);
    if (nodes.size() > 1) value.Fail(fmt::format("{} is several nodes, but the field is no list", value.Text()));
    return AddressOf(m_tree, nodes.front(), type, value);
  }
  const std::string path = LocateLayout(m_sources, value);
  // The layout is expanded here just to find the component on its root, which is node 0; a layout
  // without nodes has failed before that. The address must name the template too, because its
  // indices count in that layout's tree and not in this one.
  JsonObject address = AddressOf(ExpandLayout(m_sources, m_schema, path, BaseName(path)), 0, type, value);
  address["prefab"] = m_build.GetLayouts().AddTemplate(m_pack, path);
  return address;
}

Json FieldCompiler::CompileAsset(const Type& type, const Value& value) const {
  if (type.name == "Prefab") return Json(m_build.GetLayouts().AddTemplate(m_pack, LocateLayout(m_sources, value)));
  if (const SchemaFormat::Decoder* decoder = m_schema.RecordDecoderOf(type.name)) {
    if (!value.IsText()) return CompileRecordAsset(*decoder, value);
    // With the decoder type `clip`, the text `walk` means walk.clip.yaml. The file is evaluated in
    // a new scope, so the variables of the layout do not reach it.
    const std::string path = m_sources.Locate(fmt::format("{}.{}.yaml", value.Text(), decoder->type), value.where);
    return CompileRecordAsset(*decoder, Scope(m_sources).Evaluate(m_sources.ReadYaml(path)));
  }
  const PackedAsset* asset = m_build.GetCatalog().Find(m_pack, value.Text());
  if (!asset || !m_schema.CanLoad(asset->type, type.name)) {
    value.Fail(fmt::format("there is no {} named '{}'", type.name, value.Text()));
  }
  return Json(asset->name);
}

Json FieldCompiler::CompileRecordAsset(const SchemaFormat::Decoder& decoder, const Value& value) const {
  const AnimationHost host(m_build, *this, m_tree, m_node);
  if (decoder.type == "clip") return ToJson(CompileClip(value, host));
  if (decoder.type == "animator") return ToJson(CompileAnimator(value, host));
  return Compile(*decoder.record, value);
}

Json FieldCompiler::CompileAction(const Value& value) const {
  const std::string text = value.Text();
  const size_t bracket = std::min(text.find('('), text.size());
  // The search runs backwards from the bracket, so dots in the argument do not count. In
  // `Fader.Fade(0.5)` the bracket is at 10 and the dot at 5, which gives the owner `Fader`, the
  // name `Fade` and the argument `0.5`.
  const size_t dot = text.rfind('.', bracket);
  const bool hasArgument = bracket < text.size();
  if (dot == std::string::npos || (hasArgument && !text.ends_with(')'))) {
    value.Fail(fmt::format("'{}' is no action: write Class.Action or Class.Action(argument)", text));
  }
  const std::string name = text.substr(dot + 1, bracket - dot - 1);
  const auto [node, component] = FindActionTarget(text.substr(0, dot), name, value);
  JsonObject action{{"target", JsonObject{{"node", node}, {"component", component}}}, {"action", name}};
  if (!hasArgument) return action;

  // FindActionTarget returns only a component that has the action, so the pointer can be
  // dereferenced.
  const SchemaFormat::Operation& operation = *FindAction(*m_tree.nodes[node].components[component].type, name);
  if (!operation.parameter) value.Fail(fmt::format("{} takes no argument", name));
  // The argument is read as YAML in its own right and then given the place of the whole action,
  // since positions in the cut-out text would not fit the file.
  const Value argument = ParseYaml(text.substr(bracket + 1, text.size() - bracket - 2), std::string(value.where.file));
  action["argument"] = Compile(*operation.parameter, argument.At(value.where));
  return action;
}

std::pair<int, int> FieldCompiler::FindActionTarget(const std::string& owner, const std::string& action,
                                                    const Value& value) const {
  if (owner.starts_with('$')) {
    const int node = m_tree.Resolve(owner, value).front();
    const std::vector<LayoutComponent>& components = m_tree.nodes[node].components;
    // The search runs from the last component to the first, so the last one that has the action is
    // meant.
    for (int i = static_cast<int>(components.size()) - 1; i >= 0; --i) {
      if (FindAction(*components[i].type, action)) return {node, i};
    }
    value.Fail(fmt::format("no component of {} has the action '{}'", owner, action));
  }

  m_schema.ComponentNamed(owner, value.where);
  // The nearest node with the class decides, starting with this one. If its component lacks the
  // action, the search fails there instead of going on upwards. For an asset on its own the node
  // is NONE, and the loop is not entered.
  for (int node = m_node; node != LayoutNode::NONE; node = m_tree.nodes[node].parent) {
    const std::optional<int> component = m_tree.nodes[node].FindComponent(owner);
    if (!component) continue;
    if (FindAction(*m_tree.nodes[node].components[*component].type, action)) return {node, *component};
    value.Fail(fmt::format("{} has no action '{}'", owner, action));
  }
  value.Fail(fmt::format("there is no {} on this node or above it; for another node, write $Node.{}", owner, action));
}

}  // namespace tunora::content
