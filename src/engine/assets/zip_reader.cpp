/*
 * Opens a zip for reading, from a file or from bytes in memory, and hands out its entries whole.
 * Both constructors make a libzip source and pass it to Open, which reports a failure of either
 * step as a PackError.
 */
#include "engine/assets/zip_reader.h"

#include <zip.h>

#include "engine/assets/pack.h"

namespace engine {
namespace {

// 536870912 bytes, checked against the size that the zip states before that much memory is
// allocated.
constexpr zip_uint64_t MAX_FILE_SIZE = 512 << 20;

class ZipError {
 public:
  ZipError() { zip_error_init(&m_error); }
  ~ZipError() { zip_error_fini(&m_error); }

  zip_error_t* Get() { return &m_error; }

 private:
  zip_error_t m_error;
};

// An opened archive owns its source, but after a failure the source still belongs to the caller
// and is freed here. Freeing null does nothing.
zip_t* Open(zip_source_t* source, ZipError& error, std::string_view what) {
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, error.Get()) : nullptr;
  if (archive) return archive;
  zip_source_free(source);
  throw PackError(fmt::format("Cannot open {}: {}", what, zip_error_strerror(error.Get())));
}

}  // namespace

void ZipReader::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipReader::ZipReader(const std::filesystem::path& path) {
  ZipError error;
  m_archive.reset(Open(zip_source_file_create(path.c_str(), 0, -1, error.Get()), error, path.string()));
}

// The source reads straight from m_memory without a copy. That member is declared before
// m_archive, so it is destroyed after the archive that uses it.
ZipReader::ZipReader(Bytes bytes) : m_memory(std::move(bytes)) {
  ZipError error;
  zip_source_t* source = zip_source_buffer_create(m_memory.data(), m_memory.size(), 0, error.Get());
  m_archive.reset(Open(source, error, "a pack in memory"));
}

Bytes ZipReader::Read(const std::string& name) {
  zip_stat_t stat;
  if (zip_stat(m_archive.get(), name.c_str(), 0, &stat) != 0) throw PackError("The pack lacks " + name);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive.get(), stat.index, 0),
                                                                &zip_fclose);
  if (!file || stat.size > MAX_FILE_SIZE) throw PackError("The pack's " + name + " is unreadable");

  Bytes bytes(stat.size);
  char beyond = 0;  // the checksum is tested only by a read at the end
  const bool isWhole = zip_fread(file.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
  if (!isWhole) throw PackError("The pack's " + name + " is corrupt");
  return bytes;
}

}  // namespace engine
