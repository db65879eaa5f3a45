#include "engine/platform/loaded_code.h"

#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Range {
  uintptr_t first = 0;
  uintptr_t last = 0;
};

struct Tags {
  ElfW(Sxword) address;
  ElfW(Sxword) bytes;
};

/// The whole pages of one of the program's own tables, wherever the loader left its address.
Range OwnPages(Tags tags) {
  struct Search {
    Tags tags;
    Range pages;
  } search{tags, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        if (library->dlpi_name[0] != '\0') return 0;  // the program comes first, without a name
        auto& [tags, pages] = *static_cast<Search*>(found);
        for (int i = 0; i < library->dlpi_phnum; ++i) {
          if (library->dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
          uintptr_t address = 0;
          size_t bytes = 0;
          for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library->dlpi_addr + library->dlpi_phdr[i].p_vaddr);
               entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == tags.address) address = entry->d_un.d_ptr;
            if (entry->d_tag == tags.bytes) bytes = entry->d_un.d_val;
          }
          if (address < library->dlpi_addr) address += library->dlpi_addr;
          const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
          pages = {(address + page - 1) / page * page, (address + bytes) / page * page};
        }
        return 1;
      },
      &search);
  return search.pages;
}

/// How many of the pages are in this process's memory.
int PresentPages(Range range) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const int map = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  int present = 0;
  for (uintptr_t address = range.first; address < range.last; address += page) {
    uint64_t entry = 0;
    if (pread(map, &entry, sizeof entry, static_cast<off_t>(address / page * sizeof entry)) == sizeof entry &&
        (entry >> 63) != 0) {
      ++present;
    }
  }
  close(map);
  return present;
}

// Addresses that the loader wrote at the start, in pages of the program's own.
const char* const NAMES[] = {"first", "second"};
int (*const ADD)(int, int) = [](int a, int b) { return a + b; };

TEST(LoadedCodeTest, GivesBackTheLinkingTablesAndLeavesWhatTheyWroteAlone) {
  const long page = sysconf(_SC_PAGESIZE);
  const std::vector<Range> tables{OwnPages({DT_RELA, DT_RELASZ}), OwnPages({DT_STRTAB, DT_STRSZ})};
  std::vector<std::string> before;
  size_t bytes = 0;
  for (const Range& table : tables) {
    ASSERT_LT(table.first, table.last) << "a test program large enough to have whole pages of each table";
    // Read, as the loader reads it, so that it is in memory whatever happened before.
    before.emplace_back(reinterpret_cast<const char*>(table.first), table.last - table.first);
    ASSERT_EQ(PresentPages(table), (table.last - table.first) / page);
    bytes += table.last - table.first;
  }

  EXPECT_GE(ReleaseLinkingTables(), bytes);
  for (const Range& table : tables) EXPECT_EQ(PresentPages(table), 0);
  EXPECT_STREQ(NAMES[1], "second");
  EXPECT_EQ(ADD(2, 3), 5);
  EXPECT_EQ(std::to_string(42), "42");
  // What is read again comes back from the file as it was.
  for (size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(tables[i].first), tables[i].last - tables[i].first),
              before[i]);
  }
}

}  // namespace
}  // namespace engine
