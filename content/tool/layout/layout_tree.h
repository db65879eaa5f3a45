#pragma once

#include "content/tool/layout/schema.h"

namespace tunora::content {

struct LayoutComponent {
  const SchemaFormat::ComponentClass* type;
  Location where;
  /// By the names that the program has for them.
  std::map<std::string, Value> fields;

  const std::string& ClassName() const { return type->classes.front(); }
};

struct LayoutNode {
  static constexpr int NONE = -1;

  std::string name;
  Location where;
  int parent = NONE;
  int depth = 0;
  /// One past its last descendant.
  int end = 0;
  /// The use of a file in which it was written.
  int file = 0;
  /// The Transform comes first.
  std::vector<LayoutComponent> components;
  /// The node's own keys: anchor, at, margin, active and the like. A size is kept as its width and height.
  std::map<std::string, Value, std::less<>> settings;
  /// How far its turn of a repeat moves it.
  Vec2 step{0};

  Value Setting(std::string_view key) const;
  /// The index of the first component of that class or interface.
  std::optional<int> FindComponent(std::string_view className) const;
};

/// A layout with its pieces, repeats and overrides worked in, but its values not yet checked.
struct LayoutTree {
  /// Where a "$Name" was written.
  struct Origin {
    int node;
    int file;
  };

  /// Parents first, so that a node's descendants follow it without a gap.
  std::vector<LayoutNode> nodes;
  std::vector<Origin> origins;
  /// For each use of a file, the node that its root became.
  std::vector<int> fileRoots;

  /// The nodes that "$Name", "$A/B" or "$Star*" means: one, unless it ends in a star. Fails when there is none.
  std::vector<int> Resolve(std::string_view reference, const Value& writtenIn) const;

 private:
  std::vector<int> FindNearest(std::string_view name, const Origin& origin) const;
  /// Those from `first` up to `last` that match, of one file or of any; of a plain name, only the shallowest.
  std::vector<int> Matches(std::string_view name, int first, int last, std::optional<int> file) const;
};

}  // namespace tunora::content
