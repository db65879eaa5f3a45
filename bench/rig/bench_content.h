#pragma once

#include <filesystem>
#include <string>

/// A copy of the built content for a bench's server, in which some downloads are replaced. Files that stay the same
/// are hard links, so making one costs next to nothing.
namespace tunora::bench {

class BenchContent {
 public:
  /// Makes `folder` a copy of the content that this program was built with.
  explicit BenchContent(const std::filesystem::path& folder);

  const std::filesystem::path& Folder() const { return m_folder; }
  std::filesystem::path Packs() const { return m_folder / "packs"; }

  /// Replaces an encrypted download, by its path below packs/, and returns its new size.
  int WriteEncryptedPack(const std::string& name, const std::string& plain) const;
  /// The plain zip of an encrypted download of the original content.
  std::string ReadEncryptedPack(const std::string& name) const;

 private:
  std::filesystem::path m_folder;
};

/// The files of a pack's zip, by their names in the zip.
std::map<std::string, std::string> ReadZip(const std::string& zip);
std::string WriteZip(const std::map<std::string, std::string>& files);

}  // namespace tunora::bench
