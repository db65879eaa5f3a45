/*
 * Asks glibc to return freed memory, keeping no spare room.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace engine::Heap {

void GiveBackFreedRoom() { malloc_trim(0); }

}  // namespace engine::Heap
