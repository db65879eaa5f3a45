#pragma once

#include "content/tool/layout/field_compiler.h"

namespace tunora::content {

/// What the compiler of clips asks of the program and of the layout around a clip. Paths start at the animated node;
/// a clip that is built on its own has none, and any path or operation will do. Each check throws a SourceError.
class AnimationHost {
 public:
  AnimationHost(Build& build, const FieldCompiler& values, const LayoutTree& tree, int node)
      : m_build(build), m_values(values), m_tree(tree), m_node(node) {}

  /// The contents of the *.clip.yaml file of that name.
  Value LoadClip(const Value& name) const;
  void CheckPath(const std::string& path, const Location& where) const { FindNode(path, where); }
  void CheckBehaviour(const Value& name) const;
  /// Fails unless the node has the component, or one derived from it, and that has the field.
  const SchemaFormat::Field& FindField(const std::string& path, const std::string& component, const std::string& field,
                                       const Location& where) const;
  Json CompileValue(const SchemaFormat::Field& field, const Value& value) const;
  Json CompileAxis(const Value& value) const;
  /// Fails unless a component of the node has the operation, and the argument (null for none) suits it.
  Json CompileArgument(const std::string& path, const std::string& action, const Value& argument) const;

 private:
  /// Null when there is no layout to look in.
  const LayoutNode* FindNode(const std::string& path, const Location& where) const;
  int FindChild(int parent, const std::string& name) const;

  Build& m_build;
  const FieldCompiler& m_values;
  const LayoutTree& m_tree;
  int m_node;
};

}  // namespace tunora::content
