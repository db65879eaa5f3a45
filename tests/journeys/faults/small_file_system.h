#pragma once

#include <filesystem>
#include <memory>
#include <string>

/// A file system of a given size over a folder, for the journeys of a full or read-only disk.
namespace tunora::journey {

/// Mounted for as long as it lives.
class SmallFileSystem {
 public:
  /// With a number of files, it holds only so many files and folders, itself among them.
  SmallFileSystem(std::filesystem::path folder, int kilobytes, int files = 0);
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem();

  bool IsMounted() const { return m_isMounted; }
  /// Why it is not.
  std::string Failure() const;

  /// What is already open for writing stays so. Fails the journey where it cannot.
  void SetReadOnly(bool isReadOnly);

 private:
  std::filesystem::path m_folder;
  std::string m_options;
  bool m_isMounted = false;
  int m_error = 0;
};

/// A small file system over the folder, for as long as it is kept. Where this process cannot mount one, the journey
/// runs again as root of a namespace of its own, and none is given: the journey then ends here.
std::unique_ptr<SmallFileSystem> MountSmall(const std::filesystem::path& folder, int kilobytes, int files = 0);

/// Takes what space is left in the file system of the folder, with a file of its own there.
void FillFolder(const std::filesystem::path& folder);
/// Gives that space back.
void FreeFolder(const std::filesystem::path& folder);
/// Takes what files are left in the file system of the folder, as empty files in a folder of its own there, so that no
/// other file or folder can be made. For one that holds only so many.
void FillFolderWithFiles(const std::filesystem::path& folder);
/// Gives those files back.
void FreeFolderOfFiles(const std::filesystem::path& folder);

}  // namespace tunora::journey
