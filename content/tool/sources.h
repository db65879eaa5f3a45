#pragma once

#include <filesystem>
#include <map>

#include "content/tool/cache.h"
#include "content/tool/memo.h"
#include "content/tool/value.h"

namespace tunora::content {

class Template;

/// The project's content files, each read and parsed once. Paths are from the root. Safe on any thread.
class Sources {
 public:
  /// Looks in content/ and src/, and in the test folders when there are any.
  Sources(std::filesystem::path root, std::vector<std::string> testFolders, const Cache& cache);

  /// In order.
  const std::vector<std::string>& AllFiles() const { return m_files; }
  /// The game's C++ sources (src/**.h, src/**.cpp), whose text codes and layout paths the build checks too; none when
  /// the build is one of test content.
  const std::vector<std::string>& CodeFiles() const { return m_code; }
  /// The files to build whose names end so: with test folders, only those in them.
  std::vector<std::string> Files(std::string_view suffix) const;
  /// Those of the game's content too.
  std::vector<std::string> FilesAnywhere(std::string_view suffix) const;
  bool IsBuilt(std::string_view path) const;
  /// The file that a source names: looked for beside that source, then from content/, src/ and the root.
  std::string Locate(const std::string& name, const Location& from) const;
  std::optional<std::string> TryLocate(const std::string& name, const Location& from) const;
  /// The same for a name with one '*', which stands for any part of a path: each file, and that part of it.
  std::map<std::string, std::string> Match(const std::string& pattern, const Location& from) const;

  const std::string& Read(const std::string& path);
  const Value& ReadYaml(const std::string& path);
  const Template& ReadTemplate(const std::string& path);

  /// The rows of every content/masters/**/<name>.yaml, with those that have a `for` expanded; null when there is none.
  const Value& Table(const std::string& name);
  /// The constants of every *.theme.yaml.
  const Value& Theme();

 private:
  void Scan(const std::string& folder);
  Value ReadTable(const std::string& name);
  Value ReadTheme();

  std::filesystem::path m_root;
  std::vector<std::string> m_testFolders;
  const Cache& m_cache;
  std::vector<std::string> m_files;
  std::vector<std::string> m_code;
  Memo<std::string> m_texts;
  Memo<Value> m_documents;
  Memo<std::shared_ptr<const Template>> m_templates;
  Memo<Value> m_tables;
  Memo<Value> m_theme;
};

/// The file's name up to its first dot: "a/row.layout.yaml" gives "row".
std::string BaseName(std::string_view path);

}  // namespace tunora::content
