#pragma once

#include "content/tool/build.h"
#include "engine/core/record.h"

namespace tunora::content {

/// The output folder, with a note of what the last build made there and from what.
class Output {
 public:
  explicit Output(Build& build);

  /// True when no source, setting or program has changed since the last build, and all that it made is still there.
  bool IsUpToDate() const;
  /// Makes the costly parts of what must be written, so that their faults show before anything is.
  void Prepare();
  /// Writes the files that changed and deletes those that are no longer made.
  void Write();
  void MarkUpToDate();

 private:
  struct State {
    std::string inputs;
    /// The key of each file's bytes.
    std::map<std::string, std::string> files;
    RECORD_FIELDS(inputs, files)
  };

  std::string FingerprintInputs() const;
  bool IsCurrent(const std::string& path, const Blob& bytes) const;
  Blob AssetList() const;
  void SaveState() const;

  Build& m_build;
  std::filesystem::path m_folder;
  std::string m_inputs;
  State m_state;
  std::map<std::string, Blob> m_files;
};

}  // namespace tunora::content
