/*
 * Keeps costly results in files named by the digest of their recipe. Lookup only wraps the work in
 * a Blob; asking that Blob for its bytes reads the entry, or makes the bytes and stores them
 * through ReplaceFile with their digest in front.
 */
#include "content/tool/cache.h"

#include "engine/device/file_io.h"
#include "foundation/codecs/hash_calculator.h"

namespace tunora::content {
namespace {

constexpr size_t DIGEST_LENGTH = 32;

/// An entry starts with the digest of the rest, so one that a crash left damaged is simply made again.
std::optional<std::string> ReadEntry(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return std::nullopt;
  std::string entry = ReadFileText(file);
  if (entry.size() < DIGEST_LENGTH) return std::nullopt;
  const std::string digest = entry.substr(0, DIGEST_LENGTH);
  entry.erase(0, DIGEST_LENGTH);
  if (Digest(entry) != digest) return std::nullopt;
  return entry;
}

}  // namespace

std::string Digest(std::string_view bytes) {
  return ToHex(HashCalculator::CalculateSHA256(AsBytes(bytes))).substr(0, DIGEST_LENGTH);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  const std::string draft = fmt::format("{}.{}.tmp", path.string(), ToHex(SecureRandomBytes(8)));
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closed before the check, since a failure to write buffered bytes may show only now.
  file.close();
  if (!file) {
    std::filesystem::remove(draft);
    throw std::runtime_error("Cannot write " + path.string());
  }
  std::filesystem::rename(draft, path);
}

// The key is declared before m_make, so the digest is taken before the bytes are moved away.
// Copies of the blob share one string.
Blob::Blob(std::string bytes)
    : m_key(Digest(bytes)), m_make([held = std::make_shared<const std::string>(std::move(bytes))] { return *held; }) {}

std::filesystem::path Cache::UserFolder() {
  if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder) {
    return std::filesystem::path(folder) / "tunora/content";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".cache/tunora/content";
}

Blob Cache::Lookup(std::string_view recipe, std::function<std::string()> make) const {
  const std::string key = Digest(recipe);
  // Captures the path and not the cache, so the blob may outlive it. A key "ab12..." is stored as
  // "ab/ab12...".
  return Blob(key, [file = m_folder / key.substr(0, 2) / key, make = std::move(make)] {
    if (std::optional<std::string> cached = ReadEntry(file)) return std::move(*cached);
    std::string bytes = make();
    ReplaceFile(file, Digest(bytes) + bytes);
    return bytes;
  });
}

}  // namespace tunora::content
