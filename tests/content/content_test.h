#pragma once

#include "content/tool/build.h"
#include "engine/assets/prefab.h"
#include "engine/device/file_io.h"
#include "tests/support/engine_test.h"

namespace tunora::content {

/// A test with a small project of its own, which it builds against the components of this program.
class ContentTest : public EngineTest {
 protected:
  ContentTest();

  void Write(const std::string& path, std::string_view text) const;
  /// An SVG of that size and colour.
  static std::string Square(int side, std::string_view color, std::string_view attributes = "");

  /// Returns the faults, one to a line.
  std::string RunBuild() const;
  /// Builds, and opens a file of the output.
  Shared<Pack> BuildPack(const std::string& path = "resources.pack") const;

  ScratchFolder m_folder;
  BuildOptions m_options;
};

}  // namespace tunora::content
