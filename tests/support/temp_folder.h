#pragma once

#include "engine/core/fwd.h"
#include "engine/device/file_io.h"

namespace engine {

using TempFolder = ScratchFolder;

/// For a test program's main, before anything is written: unless TMPDIR names a place, puts the temporary folders of
/// this process and of those that it starts on a file system in memory, where there is one with room. Nothing that a
/// test writes has to outlast a power cut, and on a disk that other work shares, each of the game's syncs and new files
/// would wait on that work. A killed process loses nothing there either, so the kills find what they would on a disk.
void KeepTempFoldersInMemory();

}  // namespace engine
