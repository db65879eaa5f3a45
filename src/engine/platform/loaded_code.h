#pragma once

#include <cstddef>

namespace engine {

/// Gives back the pages of the tables by which the loader linked the program and every library loaded so far: their
/// relocations, and the names of their symbols. The loader reads them as it loads each library, and the game does not
/// read them after; those of the graphics driver and of its code generator alone are some fourteen megabytes. The pages
/// stay in the system's file cache, and come back from there should anything read them again, as a later look-up of a
/// symbol by name would. A library whose code the loader had to patch in place is left as it is. Returns how many bytes
/// were given back.
size_t ReleaseLinkingTables();

}  // namespace engine
