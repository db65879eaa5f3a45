#pragma once

/// The allocator's hold on memory that the game has freed.
namespace engine::Heap {

/// Hands the pages of the room that has been freed back to the system, in the main heap and in every thread's. The
/// allocator gives back only what lies at the top of a heap by itself, and keeps the rest for later blocks, so that a
/// scene that has gone would otherwise stay in the process's memory until others happen to fill its room.
void GiveBackFreedRoom();

}  // namespace engine::Heap
