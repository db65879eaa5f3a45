#pragma once

#include "content/tool/layout/layout_tree.h"

namespace tunora::content {

class Sources;

constexpr char LAYOUT_ENDING[] = ".layout.yaml";

/// Works a layout file's pieces, parameters, repeats and overrides into one tree. `arguments` are for its parameters.
/// The root is called `name` unless the file gives it one.
LayoutTree ExpandLayout(Sources& sources, const Schema& schema, const std::string& path, const std::string& name,
                        const Value& arguments = {});

/// The file that a layout means by a name such as "kit/button".
std::string LocateLayout(const Sources& sources, const Value& name);

}  // namespace tunora::content
