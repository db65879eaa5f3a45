#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "content/tool/cache.h"
#include "content/tool/sources.h"
#include "foundation/settings/settings.h"

namespace tunora::content {

class Atlases;
class Catalog;
class Layouts;
class Schema;

/// Something to put in a pack.
struct PackedAsset {
  std::string name;
  /// Picks the decoder at run time: "picture", "text", "bytes", "layout", "clip", or one of your own.
  std::string type;
  Blob bytes;
  JsonObject meta;
  /// Left out of the pack's list of names.
  bool isHidden = false;
};

/// As the name of a pack: the built-in resources.
inline const std::string RESOURCES;

struct BuildOptions {
  std::filesystem::path root;
  std::filesystem::path output;
  std::filesystem::path cache;
  std::filesystem::path schema;
  /// The settings file with the key of the encrypted packs.
  std::filesystem::path settings;
  /// When given, the build is one of test content: of only what is in these folders.
  std::vector<std::string> testFolders;
  /// For test content: the game's built-in resources, which it may name.
  std::filesystem::path resources;
  /// What the game's server wrote with --write-schema, when there is one to serve the content.
  std::filesystem::path serverSchema;
};

/// Layouts are compiled after the other assets, since they are checked against them; checks of what is named from
/// elsewhere come last, when every asset is known.
enum class Stage { Assets, Layouts, Checks };

/// One run of the content build, as its steps see it. Safe on any thread.
class Build {
 public:
  explicit Build(BuildOptions options);
  ~Build();

  /// Runs the steps and writes what changed. Returns the faults, in order; nothing is written when there are any.
  std::vector<std::string> Run();

  const BuildOptions& Options() const { return m_options; }
  Sources& GetSources() { return m_sources; }
  const Schema& GetSchema() const { return *m_schema; }
  const Settings::CipherKey& AssetsKey() const { return m_assetsKey; }
  /// Steps that only the game's own content needs (sound, master tables) return at once when this is true.
  bool IsForTests() const { return !m_options.testFolders.empty(); }

  /// Bytes that are costly to make. `make` runs, on some thread, only when they are needed and the cache lacks them.
  /// The recipe must hold all that they depend on, starting with a name and a version to raise when `make` changes:
  ///   build.Cached("song/1\n" + scoreText, [score] { return Render(score); })
  Blob Cached(std::string_view recipe, std::function<std::string()> make) const;

  /// Adds to the built-in resources or to a downloadable pack: "sound/se.cpk", "common/common.orvex3d".
  void Add(const std::string& pack, PackedAsset asset, const Location& where);
  /// The pack exists even when nothing is added to it.
  void DeclarePack(const std::string& pack, const Location& where, bool isEncrypted = false);
  /// A download that is no pack of ours. Like the packs it goes into packs/ and is listed in assets_masters.
  void AddDownload(const std::string& name, Blob bytes, const Location& where);
  /// Any other file, by its path in the output folder: "masters/card_masters.json".
  void AddFile(const std::string& path, Blob bytes, const Location& where);

  /// Runs the jobs on all processors. A job that throws is reported as a fault, and the others go on.
  void ForEach(size_t count, const std::function<void(size_t)>& job);
  /// The same for each source file whose name ends so (".score.yaml"), given by its path from the root.
  void ForEachFile(std::string_view suffix, const std::function<void(const std::string&)>& job);
  /// Fails the build, but lets the step go on.
  void Report(const std::exception& fault);

  /// The tool's own steps share these.
  Catalog& GetCatalog() { return *m_catalog; }
  Atlases& GetAtlases() { return *m_atlases; }
  Layouts& GetLayouts() { return *m_layouts; }

 private:
  void RunSteps(Stage stage);
  /// Returns false when it threw or reported a fault.
  bool Attempt(const std::function<void()>& work);

  BuildOptions m_options;
  Settings::CipherKey m_assetsKey;
  Cache m_cache;
  Sources m_sources;
  std::unique_ptr<Schema> m_schema;
  std::unique_ptr<Catalog> m_catalog;
  std::unique_ptr<Atlases> m_atlases;
  std::unique_ptr<Layouts> m_layouts;
  std::mutex m_mutex;
  std::set<std::string> m_faults;
};

/// Call it at namespace scope, in any source file below content/tool:
///   const bool REGISTERED = RegisterStep("sound", &BuildSound);
bool RegisterStep(std::string name, std::function<void(Build&)> step, Stage stage = Stage::Assets);

}  // namespace tunora::content
