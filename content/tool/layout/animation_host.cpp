/*
 * Answers the animation compiler's questions about the layout and the schema: where a path leads,
 * which field or action is meant, and how a value is compiled for it. Paths start at m_node. If
 * that is NONE there is no layout to look in, so FindNode returns null and its callers skip the
 * checks that need a node.
 */
#include "content/tool/layout/animation_host.h"

#include "content/tool/language/scope.h"
#include "engine/format/strings.h"

namespace tunora::content {

Value AnimationHost::LoadClip(const Value& name) const {
  Sources& sources = m_build.GetSources();
  // The scope is new and holds no variables, so a clip file sees the theme's constants but not the
  // variables of whatever uses it.
  return Scope(sources).Evaluate(sources.ReadYaml(sources.Locate(name.Text() + ".clip.yaml", name.where)));
}

void AnimationHost::CheckBehaviour(const Value& name) const {
  if (IsKindOf(m_build.GetSchema().ComponentNamed(name.Text(), name.where), "StateBehaviour")) return;
  name.Fail(fmt::format("{} is no StateBehaviour", name.Text()));
}

const SchemaFormat::Field& AnimationHost::FindField(const std::string& path, const std::string& component,
                                                    const std::string& field, const Location& where) const {
  const SchemaFormat::ComponentClass& type = m_build.GetSchema().ComponentNamed(component, where);
  // Without a node the component is checked against the schema alone.
  if (const LayoutNode* node = FindNode(path, where); node && !node->FindComponent(component)) {
    throw SourceError(where, fmt::format("{} has no {}", node->name, component));
  }
  const SchemaFormat::Field& found = FieldNamed(type.fields, field, component, where);
  if (found.type.Kind() == ValueKind::Reference || found.type.Kind() == ValueKind::Signal) {
    throw SourceError(where, fmt::format("a clip cannot write {}, which refers to a node", field));
  }
  return found;
}

Json AnimationHost::CompileValue(const SchemaFormat::Field& field, const Value& value) const {
  // Null is a value only for an asset field; for other kinds it means that the key was left empty.
  if (value.IsNull() && field.type.Kind() != ValueKind::Asset) value.Fail("the key has no value");
  return m_values.Compile(field.type, value, field.name);
}

Json AnimationHost::CompileAxis(const Value& value) const {
  // A single axis is compiled as a nameless Float field, whatever the kind of the whole field.
  return CompileValue({.type = {.kind = static_cast<int>(ValueKind::Float)}}, value);
}

Json AnimationHost::CompileArgument(const std::string& path, const std::string& action, const Value& argument) const {
  const LayoutNode* node = FindNode(path, argument.where);
  // With no node the operation is unknown, so the argument goes through as plain JSON, unchecked
  // against a parameter type.
  if (!node) return argument.ToJson();
  for (const LayoutComponent& component : node->components) {
    const SchemaFormat::Operation* operation = FindAction(*component.type, action);
    if (!operation) continue;
    // The two sides are equal in just the two bad cases: a parameter without an argument, and an
    // argument without a parameter.
    if (operation->parameter.has_value() == argument.IsNull()) {
      argument.Fail(fmt::format("{} takes {} argument", action, operation->parameter ? "an" : "no"));
    }
    return operation->parameter ? m_values.Compile(*operation->parameter, argument) : nullptr;
  }
  argument.Fail(fmt::format("no component of {} has the action '{}'", node->name, action));
}

const LayoutNode* AnimationHost::FindNode(const std::string& path, const Location& where) const {
  if (m_node == LayoutNode::NONE) return nullptr;
  if (path.empty()) return &m_tree.nodes[m_node];
  int node = m_node;
  for (const std::string& name : Split(path, '/')) {
    // For "../Icon" this goes to the parent, then to its child Icon. `node` moves on only after
    // the check, so the message can name the last node that was found.
    const int next = name == ".." ? m_tree.nodes[node].parent : FindChild(node, name);
    if (next == LayoutNode::NONE) {
      throw SourceError(where, fmt::format("there is no node {}: {} has no '{}'", path, m_tree.nodes[node].name, name));
    }
    node = next;
  }
  return &m_tree.nodes[node];
}

int AnimationHost::FindChild(int parent, const std::string& name) const {
  // A node's subtree follows it directly and stops before `end`, so jumping to a child's `end`
  // reaches its next sibling. If node 0 ends at 5 and node 1 at 3, the children of 0 are 1 and 3.
  // A leaf ends at parent + 1 and the loop does not run. Among siblings of the same name the first
  // wins.
  for (int child = parent + 1; child < m_tree.nodes[parent].end; child = m_tree.nodes[child].end) {
    if (m_tree.nodes[child].name == name) return child;
  }
  return LayoutNode::NONE;
}

}  // namespace tunora::content
