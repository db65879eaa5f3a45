#include "screens/story/script/csv_pack.h"
#include "screens/story/script/external_data.h"
#include "screens/story/script/program_data.h"

// Random scripts through the compiler and its pre-scan, and random bytes through the speech-table reader. The steps
// must come out numbered in order and every jump must stay inside the list or just past its end.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view text(data, size);

  tunora::ProgramData program;
  const int added = program.Load(text);
  if (added != static_cast<int>(program.ProgramList().size())) {
    // Only a stray block word stops the outermost level early, and then it says how many came before it.
    if (added < 0 || added > static_cast<int>(program.ProgramList().size())) std::abort();
  }
  for (const auto& [name, position] : program.Labels()) {
    if (position < 0 || position > static_cast<int>(program.ProgramList().size())) std::abort();
  }
  tunora::ExternalData::CheckResourceInsideScript(std::span(reinterpret_cast<const uint8_t*>(data), size));

  try {
    const tunora::csvPack pack = tunora::csvPack::Load(text);
    for (const tunora::csvRow& row : pack.csvRows) {
      if (row.csvCellList.empty()) std::abort();
    }
  } catch (const tunora::CsvPackError&) {
  }
  return 0;
}
