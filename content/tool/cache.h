#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tunora::content {

/// 32 hexadecimal digits.
std::string Digest(std::string_view bytes);

/// Creates the folder if need be. A reader sees all of the old file or all of the new, but nothing waits for the disk.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Bytes known by a key before they are made, so that an output which is up to date costs nothing.
class Blob {
 public:
  Blob() : Blob(std::string()) {}
  Blob(std::string bytes);
  Blob(std::string key, std::function<std::string()> make) : m_key(std::move(key)), m_make(std::move(make)) {}

  /// Equal keys mean equal bytes.
  const std::string& Key() const { return m_key; }
  std::string Bytes() const { return m_make(); }

 private:
  std::string m_key;
  std::function<std::string()> m_make;
};

/// A folder of results named by the digests of their recipes. Any number of builds may use it at once.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : m_folder(std::move(folder)) {}
  static std::filesystem::path UserFolder();

  Blob Lookup(std::string_view recipe, std::function<std::string()> make) const;

 private:
  std::filesystem::path m_folder;
};

}  // namespace tunora::content
