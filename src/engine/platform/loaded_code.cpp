#include "engine/platform/loaded_code.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

struct Table {
  ElfW(Addr) address = 0;
  ElfW(Xword) bytes = 0;
};

/// Where the address falls in one of the library's loaded segments: the start of that segment and its end.
const ElfW(Phdr) * SegmentAt(const dl_phdr_info& library, uintptr_t address) {
  for (int i = 0; i < library.dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = library.dlpi_phdr[i];
    const uintptr_t start = library.dlpi_addr + segment.p_vaddr;
    if (segment.p_type == PT_LOAD && address >= start && address < start + segment.p_memsz) return &segment;
  }
  return nullptr;
}

/// The loader may have moved the addresses in a library's dynamic section to where it loaded the library, or left
/// them as the library gives them, from its start.
uintptr_t Locate(const dl_phdr_info& library, ElfW(Addr) address) {
  if (SegmentAt(library, address)) return address;
  return SegmentAt(library, library.dlpi_addr + address) ? library.dlpi_addr + address : 0;
}

int ReleaseTablesOf(dl_phdr_info* library, size_t, void* released) {
  const ElfW(Dyn)* dynamic = nullptr;
  for (int i = 0; i < library->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = library->dlpi_phdr[i];
    if (segment.p_type != PT_DYNAMIC) continue;
    dynamic = reinterpret_cast<const ElfW(Dyn)*>(library->dlpi_addr + segment.p_vaddr);
  }
  if (!dynamic) return 0;
  Table relocations;
  Table plainRelocations;
  Table packedRelocations;
  Table names;
  for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
    switch (entry->d_tag) {
      case DT_RELA: relocations.address = entry->d_un.d_ptr; break;
      case DT_RELASZ: relocations.bytes = entry->d_un.d_val; break;
      case DT_REL: plainRelocations.address = entry->d_un.d_ptr; break;
      case DT_RELSZ: plainRelocations.bytes = entry->d_un.d_val; break;
      case DT_RELR: packedRelocations.address = entry->d_un.d_ptr; break;
      case DT_RELRSZ: packedRelocations.bytes = entry->d_un.d_val; break;
      case DT_STRTAB: names.address = entry->d_un.d_ptr; break;
      case DT_STRSZ: names.bytes = entry->d_un.d_val; break;
      // Code patched in place has pages of its own, which the file's would replace.
      case DT_TEXTREL: return 0;
      case DT_FLAGS:
        if ((entry->d_un.d_val & DF_TEXTREL) != 0) return 0;
        break;
      default: break;
    }
  }
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const Table& table : {relocations, plainRelocations, packedRelocations, names}) {
    const uintptr_t start = table.bytes > 0 ? Locate(*library, table.address) : 0;
    if (start == 0) continue;
    // Only a segment that nothing writes holds nothing but what the file does.
    const ElfW(Phdr)* segment = SegmentAt(*library, start);
    const uintptr_t segmentEnd = library->dlpi_addr + segment->p_vaddr + segment->p_filesz;
    if ((segment->p_flags & PF_W) != 0 || start + table.bytes > segmentEnd) continue;
    // Whole pages only: those at either end hold other sections too.
    const uintptr_t first = (start + page - 1) / page * page;
    const uintptr_t last = (start + table.bytes) / page * page;
    if (first < last && madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) == 0) {
      *static_cast<size_t*>(released) += last - first;
    }
  }
  return 0;
}

}  // namespace

size_t ReleaseLinkingTables() {
  size_t released = 0;
  dl_iterate_phdr(&ReleaseTablesOf, &released);
  return released;
}

}  // namespace engine
