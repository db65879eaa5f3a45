/*
 * Lists the project's files once, then serves their text, parsed documents, templates and tables
 * on demand. The constructor scans the folders and sorts the lists; later lookups search those
 * lists and not the disk, so a file created afterwards is not found. Reading is layered: ReadTable
 * and ReadTheme build on ReadYaml, which builds on Read, and a memo keeps the result at each
 * layer.
 */
#include "content/tool/sources.h"

#include "content/tool/language/template.h"
#include "content/tool/language/yaml.h"
#include "engine/device/file_io.h"

namespace tunora::content {
namespace {

constexpr std::string_view MASTERS_FOLDER = "content/masters/";
/// The developer tools' content, which only the programs that link them build, as they build test content.
constexpr std::string_view DEVELOPER_FOLDER = "src/devtools/";

bool IsCode(std::string_view path) { return path.ends_with(".cpp") || path.ends_with(".h"); }

/// Where a name that a source gives may lead, nearest first.
std::vector<std::string> Candidates(const std::string& name, const Location& from) {
  std::vector<std::string> paths;
  const std::filesystem::path folders[] = {std::filesystem::path(from.file).parent_path(), "content", "src", ""};
  // Normalising gives the form that m_files uses: "../a.yaml" named in content/x/b.yaml becomes
  // content/a.yaml.
  for (const auto& folder : folders) paths.push_back((folder / name).lexically_normal());
  return paths;
}

/// Marks the file or table that a thread is reading, so that one which needs itself is a fault and not a crash.
class RingGuard {
 public:
  explicit RingGuard(std::string name) : m_name(std::move(name)) {
    // Throwing here means that this object's destructor never runs, so the name stays marked for
    // the outer guard that put it there.
    if (!s_reading.insert(m_name).second) throw std::runtime_error(m_name + " is defined in terms of itself");
  }
  ~RingGuard() { s_reading.erase(m_name); }

 private:
  // One set for each thread, so two threads that read the same table at once are not taken for a
  // ring.
  static inline thread_local std::set<std::string> s_reading;
  std::string m_name;
};

void AddRows(const Value& row, Sources& sources, Value::List& rows) {
  if (!row.Find("for")) return rows.push_back(row);
  Value::Map cells = row.Members();
  // These three keys steer the expansion and must not end up as cells of the rows.
  std::erase_if(cells,
                [](const Value::Member& cell) { return cell.key == "for" || cell.key == "if" || cell.key == "let"; });
  const Value pattern = Value(std::move(cells)).At(row.where);
  // Adds one row for each turn, and none when there are no turns.
  for (const Scope& turn : Scope(sources).Turns(row)) rows.push_back(turn.Evaluate(pattern));
}

}  // namespace

std::string BaseName(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 is 0, so nothing is removed.
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.find('.')));
}

Sources::Sources(std::filesystem::path root, std::vector<std::string> testFolders, const Cache& cache)
    : m_root(std::move(root)), m_testFolders(std::move(testFolders)), m_cache(cache) {
  Scan("content");
  Scan("src");
  // A folder of src/ has been read with it.
  for (const std::string& folder : m_testFolders) {
    if (!folder.starts_with("src/")) Scan(folder);
  }
  // TryLocate's binary search needs this order, and it keeps results independent of the order in
  // which the disk lists its folders.
  std::ranges::sort(m_files);
  std::ranges::sort(m_code);
}

void Sources::Scan(const std::string& folder) {
  const std::filesystem::path start = m_root / folder;
  if (!std::filesystem::is_directory(start)) return;
  const bool isGameCode = folder == "src" && m_testFolders.empty();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(start)) {
    if (!entry.is_regular_file()) continue;
    const std::string& path = entry.path().native();
    // The remainder keeps its leading slash: "content" and "/a.yaml" join into content/a.yaml.
    std::string relative = folder + path.substr(start.native().size());
    if (!IsCode(path)) {
      m_files.push_back(std::move(relative));
    } else if (isGameCode && !relative.starts_with(DEVELOPER_FOLDER)) {
      m_code.push_back(std::move(relative));
    }
  }
}

bool Sources::IsBuilt(std::string_view path) const {
  if (m_testFolders.empty()) return !path.starts_with(DEVELOPER_FOLDER);
  // The added slash keeps a folder "tests/a" from claiming files in "tests/ab".
  return std::ranges::any_of(m_testFolders,
                             [path](const std::string& folder) { return path.starts_with(folder + "/"); });
}

std::vector<std::string> Sources::Files(std::string_view suffix) const {
  std::vector<std::string> files = FilesAnywhere(suffix);
  std::erase_if(files, [this](const std::string& path) { return !IsBuilt(path); });
  return files;
}

std::vector<std::string> Sources::FilesAnywhere(std::string_view suffix) const {
  std::vector<std::string> files;
  std::ranges::copy_if(m_files, std::back_inserter(files),
                       [suffix](const auto& path) { return path.ends_with(suffix); });
  return files;
}

std::optional<std::string> Sources::TryLocate(const std::string& name, const Location& from) const {
  for (const std::string& path : Candidates(name, from)) {
    // Code files are kept out of m_files, so a C++ source cannot be located by name.
    if (std::ranges::binary_search(m_files, path)) return path;
  }
  return std::nullopt;
}

std::string Sources::Locate(const std::string& name, const Location& from) const {
  if (const std::optional<std::string> path = TryLocate(name, from)) return *path;
  throw SourceError(from, fmt::format("there is no file '{}'", name));
}

std::map<std::string, std::string> Sources::Match(const std::string& pattern, const Location& from) const {
  std::map<std::string, std::string> matches;
  for (const std::string& candidate : Candidates(pattern, from)) {
    const std::string prefix = candidate.substr(0, candidate.find('*'));
    const std::string suffix = candidate.substr(candidate.find('*') + 1);
    for (const std::string& path : FilesAnywhere(suffix)) {
      // The length check stops prefix and suffix from sharing characters, as "ab*ba" would on
      // "aba".
      if (!path.starts_with(prefix) || path.size() < prefix.size() + suffix.size()) continue;
      matches[path] = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    }
    // The nearest folder with a match wins; matches from farther ones are not added.
    if (!matches.empty()) return matches;
  }
  throw SourceError(from, fmt::format("no file matches '{}'", pattern));
}

const std::string& Sources::Read(const std::string& path) {
  return m_texts.Get(path, [&] { return ReadFileText(m_root / path); });
}

const Value& Sources::ReadYaml(const std::string& path) {
  return m_documents.Get(path, [&] { return ParseYaml(Read(path), path, m_cache); });
}

const Template& Sources::ReadTemplate(const std::string& path) {
  return *m_templates.Get(path,
                          [&] { return std::make_shared<const Template>(Read(path), Location{InternPath(path), 1}); });
}

const Value& Sources::Table(const std::string& name) {
  return m_tables.Get(name, [&] { return ReadTable(name); });
}

Value Sources::ReadTable(const std::string& name) {
  // Expanding a row may ask for other tables, and this catches a chain that leads back here.
  const RingGuard guard("The table " + name);
  Value::List rows;
  bool isFound = false;
  // The leading slash demands the whole file name. Game tables are included even in a build of
  // test content, and rows follow the order of their files' paths.
  for (const std::string& path : FilesAnywhere("/" + name + ".yaml")) {
    if (!path.starts_with(MASTERS_FOLDER)) continue;
    isFound = true;
    for (const Value& row : ReadYaml(path).Items()) AddRows(row, *this, rows);
  }
  // Files without rows give an empty list, which differs from the null value for a table that has
  // no file.
  return isFound ? Value(std::move(rows)) : Value();
}

const Value& Sources::Theme() {
  return m_theme.Get("", [this] { return ReadTheme(); });
}

Value Sources::ReadTheme() {
  Value::Map constants;
  for (const std::string& path : FilesAnywhere(".theme.yaml")) {
    for (const Value::Member& constant : ReadYaml(path).Members()) {
      const auto other = std::ranges::find(constants, constant.key, &Value::Member::key);
      // A constant may be defined once across all theme files. The error is raised at the later
      // definition and names the file of the earlier one.
      if (other != constants.end()) {
        constant.value.Fail(fmt::format("'{}' is already defined in {}", constant.key, other->value.where.file));
      }
      constants.push_back(constant);
    }
  }
  return constants;
}

}  // namespace tunora::content
