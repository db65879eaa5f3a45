#pragma once

#include <filesystem>

namespace engine {

/// Writes what the content build checks layouts against: every component, record, enumeration and asset class of this
/// program. A file that already says the same is left alone.
void WriteSchema(const std::filesystem::path& file);

}  // namespace engine
