#pragma once

#include "content/tool/build.h"
#include "content/tool/texts.h"

namespace tunora::content {

struct LayoutTree;

/// Compiles the layouts, and the other assets that are checked against the schema. Safe on any thread.
class Layouts {
 public:
  /// A source file, and the asset that it is to become.
  struct Publication {
    std::string pack;
    std::string name;
    std::string path;
    /// For its parameters.
    Value arguments;
    Location where;
  };

  explicit Layouts(Build& build) : m_build(build) {}

  /// It is compiled later, when all the assets that it may name are known.
  void Publish(Publication publication);
  /// Compiles what was published, by a manifest or by a layout's own header.
  void CompileAll();

  /// Puts a layout into the pack for a field to refer to, and returns its name there.
  std::string AddTemplate(const std::string& pack, const std::string& path);
  std::string TextOf(const Value& code) const;

 private:
  void ReadHeader(const std::string& path);
  PackedAsset Compile(const Publication& publication);
  JsonObject CompileNode(const std::string& pack, const LayoutTree& tree, int index);

  Build& m_build;
  TextTable m_texts;
  std::mutex m_mutex;
  std::vector<Publication> m_publications;
  std::set<std::pair<std::string, std::string>> m_templates;
};

}  // namespace tunora::content
