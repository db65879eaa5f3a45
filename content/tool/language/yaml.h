#pragma once

#include "content/tool/cache.h"
#include "content/tool/value.h"

namespace tunora::content {

/// Numbers are decimal; one with a leading zero ("0101") stays a text. A key that a map has twice is a fault.
Value ParseYaml(const std::string& text, const std::string& path);
/// The same, without parsing a text that the cache has seen before.
Value ParseYaml(const std::string& text, const std::string& path, const Cache& cache);

}  // namespace tunora::content
