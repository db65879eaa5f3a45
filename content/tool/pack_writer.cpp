#include "content/tool/pack_writer.h"

#include <zip.h>

#include <mutex>

#include "engine/assets/pack_format.h"
#include "foundation/codecs/aes_cryptography.h"

namespace tunora::content {
namespace {

/// 1 January 2000, so that no clock shows in the bytes.
constexpr zip_uint16_t DOS_DATE = (20 << 9) | (1 << 5) | 1;

void Check(bool isDone) {
  if (!isDone) throw std::runtime_error("Cannot write a zip");
}

/// libzip fills in some static state at its first opening, unguarded; a thread that meets it half done cannot write.
zip_t* OpenEmpty(zip_source_t* memory) {
  static std::mutex opening;
  const std::scoped_lock lock(opening);
  return zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
}

/// Nothing is compressed: most of the bytes are pictures and sounds, which already are.
std::string Zip(const std::map<std::string, Blob>& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  zip_source_keep(memory.get());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenEmpty(memory.get()), &zip_discard);
  Check(archive != nullptr);

  std::deque<std::string> contents;  // read only when the archive is closed
  for (const auto& [name, blob] : files) {
    const std::string& bytes = contents.emplace_back(blob.Bytes());
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    Check(index >= 0);
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive.get(), index, 0, DOS_DATE, 0);
  }
  Check(zip_close(archive.release()) == 0);

  zip_stat_t stat;
  Check(zip_source_stat(memory.get(), &stat) == 0 && zip_source_open(memory.get()) == 0);
  std::string zip(stat.size, '\0');
  Check(zip_source_read(memory.get(), zip.data(), zip.size()) == static_cast<zip_int64_t>(zip.size()));
  return zip;
}

}  // namespace

Blob PackFile(const Catalog::PackContents& contents) {
  std::vector<PackFormat::IndexEntry> index;
  std::map<std::string, Blob> files;
  for (const auto& [key, item] : contents.items) {
    index.push_back({item.asset.name, item.asset.type, item.asset.meta, item.asset.isHidden});
    files[PackFormat::FileOf(key)] = item.asset.bytes;
  }
  files[PackFormat::INDEX_FILE] = ToJsonText(index);

  std::string recipe = "pack/1";
  for (const auto& [name, blob] : files) recipe += blob.Key();
  return Blob(Digest(recipe), [files = std::move(files)] { return Zip(files); });
}

Blob Encrypted(const Blob& plain, const Settings::CipherKey& key) {
  return Blob(Digest(plain.Key() + ToHex(key.key) + ToHex(key.iv)), [plain, key] {
    const std::string bytes = plain.Bytes();
    return ToText(AesCryptography::Create(key.key, key.iv).Encrypt(AsBytes(bytes)));
  });
}

}  // namespace tunora::content
