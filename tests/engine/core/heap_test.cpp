#include "engine/core/heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr size_t BLOCK_BYTES = 16 << 10;
constexpr size_t FREED_BYTES = 64 << 20;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// Small blocks, written to, and freed, but for one above them that keeps the allocator from giving their room back
/// by itself. Returns that one.
void* FreeRoomBelowABlockKept() {
  std::vector<void*> blocks;
  for (size_t bytes = 0; bytes < FREED_BYTES; bytes += BLOCK_BYTES) {
    blocks.push_back(std::malloc(BLOCK_BYTES));
    std::memset(blocks.back(), 1, BLOCK_BYTES);
  }
  void* kept = std::malloc(BLOCK_BYTES);
  for (void* block : blocks) std::free(block);
  return kept;
}

struct HeapCase {
  const char* name;
  bool onAnotherThread;
};

class HeapTest : public testing::TestWithParam<HeapCase> {};

TEST_P(HeapTest, FreedRoomGoesBackToTheSystem) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "The sanitizer's allocator keeps freed room in quarantine, apart from the system's heap";
#endif
  void* kept = nullptr;
  if (GetParam().onAnotherThread) {
    // A thread of its own allocates from a heap of its own, which outlives it.
    std::thread([&] { kept = FreeRoomBelowABlockKept(); }).join();
  } else {
    kept = FreeRoomBelowABlockKept();
  }
  const double before = ResidentMegabytes();
  Heap::GiveBackFreedRoom();
  const double after = ResidentMegabytes();
  std::free(kept);
  EXPECT_GT(before - after, FREED_BYTES / 2.0 / (1 << 20)) << before << " MB before, " << after << " MB after";
}

INSTANTIATE_TEST_SUITE_P(Heaps, HeapTest,
                         testing::Values(HeapCase{"MainThread", false}, HeapCase{"AnotherThread", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
