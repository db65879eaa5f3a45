#pragma once

#include "content/tool/build.h"
#include "content/tool/layout/layout_tree.h"

namespace tunora::content {

/// Checks the values written on one node against their fields' types, and gives them the form that the engine reads.
class FieldCompiler {
 public:
  /// For an asset that is built on its own, the tree is empty and the node is NONE.
  FieldCompiler(Build& build, const std::string& pack, const LayoutTree& tree, int node);

  /// Fails when a required field is unset.
  JsonObject CompileFields(const LayoutComponent& component) const;
  /// The field's name says whether a text may be a text code.
  Json Compile(const SchemaFormat::Type& type, const Value& value, std::string_view fieldName = {}) const;
  /// The contents of a clip, say, whether it stands inline or in a file of its own.
  Json CompileRecordAsset(const SchemaFormat::Decoder& decoder, const Value& value) const;

 private:
  Json CompileText(const Value& value, std::string_view fieldName) const;
  Json CompileVector(const Value& value, size_t length) const;
  Json CompileColor(const Value& value) const;
  Json CompileEnumerator(const SchemaFormat::Type& type, const Value& value) const;
  Json CompileList(const SchemaFormat::Type& element, const Value& value, std::string_view fieldName) const;
  Json CompileRecord(const SchemaFormat::Type& type, const Value& value) const;
  Json CompileReference(const SchemaFormat::Type& type, const Value& value) const;
  Json CompileAsset(const SchemaFormat::Type& type, const Value& value) const;
  Json CompileAction(const Value& value) const;
  /// The node and the component on it that "Class" or "$Node" means, for that action.
  std::pair<int, int> FindActionTarget(const std::string& owner, const std::string& action, const Value& value) const;

  Build& m_build;
  Sources& m_sources;
  const Schema& m_schema;
  const std::string& m_pack;
  const LayoutTree& m_tree;
  int m_node;
};

}  // namespace tunora::content
