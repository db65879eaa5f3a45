#pragma once

#include <filesystem>

namespace engine {

/// Writes what the content build checks layouts against: every component, record, enumeration and asset class of this
/// program. A file that already says the same is left alone.
void WriteSchema(const std::filesystem::path& file);

/// For the start of main(): when the arguments are "--write-schema FILE", writes it and returns true.
bool WriteSchemaIfAsked(int argc, char** argv);

}  // namespace engine
