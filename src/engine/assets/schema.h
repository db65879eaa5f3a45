#pragma once

#include <filesystem>

#include "engine/core/value_type.h"

namespace engine {

/// The tables of records that this program reads from its content, by name. The content build checks that it knows
/// the same ones. They register themselves as the program starts.
namespace SchemaTables {
void Add(std::string name, const RecordType& row);
}

/// Writes what the content build checks layouts against: every component, record, enumeration and asset class of this
/// program. A file that already says the same is left alone.
void WriteSchema(const std::filesystem::path& file);

/// For the start of main(): when the arguments are "--write-schema FILE", writes it and returns true.
bool WriteSchemaIfAsked(int argc, char** argv);

}  // namespace engine
