/*
 * Finds components on a node and nodes in the expanded tree. The search rests on the order of the
 * nodes: the descendants of node i fill the indices from i + 1 up to its `end`, so a subtree is
 * searched as a plain range. A reference is looked up from the place where it was written,
 * outwards to the root of its file.
 */
#include "content/tool/layout/layout_tree.h"

#include "engine/format/strings.h"

namespace tunora::content {

Value LayoutNode::Setting(std::string_view key) const {
  const auto setting = settings.find(key);
  return setting == settings.end() ? Value() : setting->second;
}

std::optional<int> LayoutNode::FindComponent(std::string_view className) const {
  for (size_t i = 0; i < components.size(); ++i) {
    if (IsKindOf(*components[i].type, className)) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::vector<int> LayoutTree::Resolve(std::string_view reference, const Value& writtenIn) const {
  if (writtenIn.origin < 0) writtenIn.Fail("only a layout can refer to a node");
  const std::vector<std::string> names = Split(reference.substr(1), '/');
  std::vector<int> found = FindNearest(names.at(0), origins[writtenIn.origin]);
  for (const std::string& name : std::span(names).subspan(1)) {
    std::vector<int> below;
    // The names after the first may lie at any depth below, not just among the children.
    for (const int node : found) {
      std::ranges::copy(Matches(name, node + 1, nodes[node].end, std::nullopt), std::back_inserter(below));
    }
    found = std::move(below);
  }
  if (found.empty()) writtenIn.Fail(fmt::format("there is no node {}", reference));
  if (found.size() > 1 && reference.find('*') == std::string_view::npos) {
    writtenIn.Fail(fmt::format("{} could mean {} nodes: give more of its path", reference, found.size()));
  }
  return found;
}

std::vector<int> LayoutTree::FindNearest(std::string_view name, const Origin& origin) const {
  const int root = fileRoots[origin.file];
  if (name == "self") return {origin.node};
  if (name == "root" && root != LayoutNode::NONE) return {root};

  // The file's own nodes come before those inside the pieces that it uses.
  for (const std::optional<int> file : {std::optional(origin.file), std::optional<int>()}) {
    for (int node = origin.node;; node = nodes[node].parent) {
      const bool isWholeScene = node == LayoutNode::NONE;
      const int last = isWholeScene ? static_cast<int>(nodes.size()) : nodes[node].end;
      // A node and something inside it may share a name; the inner one is meant, since there is $self.
      std::vector<int> found = Matches(name, node + 1, last, file);
      // The root is tried after all that is inside it. The file is left out here, because the root
      // of a used piece belongs to the file that wrote the `use`.
      if (found.empty() && node == root && !isWholeScene) found = Matches(name, node, node + 1, std::nullopt);
      if (!found.empty()) return found;
      if (node == root || isWholeScene) break;
    }
  }
  return {};
}

std::vector<int> LayoutTree::Matches(std::string_view name, int first, int last, std::optional<int> file) const {
  const bool isPattern = name.ends_with('*');
  if (isPattern) name.remove_suffix(1);
  std::vector<int> found;
  for (int i = first; i < last; ++i) {
    const LayoutNode& node = nodes[i];
    if ((file && node.file != file) || !(isPattern ? node.name.starts_with(name) : node.name == name)) continue;
    found.push_back(i);
    // Nothing inside a match is looked at, so the subtrees found do not overlap and Resolve cannot
    // collect a node twice.
    i = node.end - 1;
  }
  if (isPattern || found.empty()) return found;
  // Of matches at depths 2 and 4, only those at 2 are kept. A pattern has returned before this and
  // keeps its matches at all depths.
  const int depth = nodes[std::ranges::min(found, {}, [this](int i) { return nodes[i].depth; })].depth;
  std::erase_if(found, [&](int i) { return nodes[i].depth > depth; });
  return found;
}

}  // namespace tunora::content
