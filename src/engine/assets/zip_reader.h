#pragma once

#include <filesystem>
#include <memory>

#include "engine/format/bytes.h"

struct zip;

namespace engine {

/// Reads whole files out of a zip. Everything throws PackError.
class ZipReader {
 public:
  explicit ZipReader(const std::filesystem::path& path);
  explicit ZipReader(Bytes bytes);

  Bytes Read(const std::string& name);

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };

  Bytes m_memory;
  std::unique_ptr<zip, Closer> m_archive;
};

}  // namespace engine
