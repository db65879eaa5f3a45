/*
 * Makes a folder of content for a bench's server out of links to the built content, and rewrites
 * single packs in it. A pack passes through two layers: the cipher turns the file into a plain
 * zip, and ReadZip turns the zip into a map from names to bytes; WriteZip and WriteEncryptedPack
 * lead back. Reading takes the built content while writing goes to the copy, so a read never shows
 * an earlier replacement.
 */
#include "bench/rig/bench_content.h"

#include <zip.h>

#include "engine/assets/pack_format.h"
#include "engine/assets/resources.h"
#include "engine/assets/zip_reader.h"
#include "engine/device/file_io.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/settings/settings.h"

namespace tunora::bench {
namespace {

AesCryptography AssetsCipher() {
  const Settings settings = Settings::Load(Settings::DefaultFile());
  return AesCryptography::Create(settings.assetsKey.key, settings.assetsKey.iv);
}

void Check(bool isDone) {
  if (!isDone) throw std::runtime_error("Cannot write a zip");
}

}  // namespace

BenchContent::BenchContent(const std::filesystem::path& folder) : m_folder(folder) {
  const std::filesystem::path built = Resources::ContentFolder();
  // An old masters link is removed as a link and not followed, so the built masters outlive this.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // One link stands for the whole folder, so a write below masters would change the built content.
  // The packs get real directories with a hard link for each file, which needs both folders on one
  // file system.
  std::filesystem::create_directory_symlink(built / "masters", folder / "masters");
  std::filesystem::copy(built / "packs", Packs(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links);
}

std::string BenchContent::ReadEncryptedPack(const std::string& name) const {
  const Bytes sealed = ReadFileBytes(Resources::ContentFolder() / "packs" / name);
  return ToText(AssetsCipher().Decrypt(sealed));
}

int BenchContent::WriteEncryptedPack(const std::string& name, const std::string& plain) const {
  const Bytes sealed = AssetsCipher().Encrypt(AsBytes(plain));
  // A hard link shares its bytes with the original, so it goes first.
  std::filesystem::remove(Packs() / name);
  WriteFileAtomically(Packs() / name, sealed);
  return static_cast<int>(sealed.size());
}

std::map<std::string, std::string> ReadZip(const std::string& zip) {
  ZipReader reader(ToBytes(zip));
  std::map<std::string, std::string> files;
  // The index comes first because it names the other files; a file that it does not list is left
  // out of the map.
  const std::string& index = files[PackFormat::INDEX_FILE] = ToText(reader.Read(PackFormat::INDEX_FILE));
  for (const PackFormat::IndexEntry& entry : FromJsonText<std::vector<PackFormat::IndexEntry>>(index)) {
    const std::string file = PackFormat::FileOf(entry.name);
    files[file] = ToText(reader.Read(file));
  }
  return files;
}

std::string WriteZip(const std::map<std::string, std::string>& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  // The archive gives up its own reference to the buffer when it closes; this second one keeps the
  // buffer for reading back.
  zip_source_keep(memory.get());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                         &zip_discard);
  Check(archive != nullptr);
  for (const auto& [name, bytes] : files) {
    // The bytes are not copied here but read in zip_close, so the map must stay unchanged until
    // then.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    Check(index >= 0);
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
  }
  // A successful close frees the archive, so the pointer lets go of it first, or zip_discard would
  // free it again.
  Check(zip_close(archive.release()) == 0);

  zip_stat_t stat;
  Check(zip_source_stat(memory.get(), &stat) == 0 && zip_source_open(memory.get()) == 0);
  std::string zip(stat.size, '\0');
  Check(zip_source_read(memory.get(), zip.data(), zip.size()) == static_cast<zip_int64_t>(zip.size()));
  zip_source_close(memory.get());
  return zip;
}

}  // namespace tunora::bench
