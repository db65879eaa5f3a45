/*
 * Drives one run of the content build. Steps sit in a table filled by RegisterStep, and Run takes
 * them stage by stage, then has the output prepared, written and marked up to date. What a step
 * throws is kept as a fault under a mutex, and the first phase that ends with faults on record is
 * the last to run.
 */
#include "content/tool/build.h"

#include "content/tool/catalog.h"
#include "content/tool/layout/layouts.h"
#include "content/tool/layout/schema.h"
#include "content/tool/output.h"
#include "content/tool/pictures/atlases.h"

namespace tunora::content {
namespace {

// A local static, so that a step registered while another source file starts up finds the map
// built. Steps run in order of stage and then name, not of registration.
std::map<std::pair<Stage, std::string>, std::function<void(Build&)>>& Steps() {
  static std::map<std::pair<Stage, std::string>, std::function<void(Build&)>> steps;
  return steps;
}

}  // namespace

bool RegisterStep(std::string name, std::function<void(Build&)> step, Stage stage) {
  return Steps().emplace(std::pair(stage, std::move(name)), std::move(step)).second;
}

Build::Build(BuildOptions options)
    : m_options(std::move(options)),
      m_assetsKey(Settings::Load(m_options.settings).assetsKey),
      m_cache(m_options.cache),
      m_sources(m_options.root, m_options.testFolders, m_cache),
      m_catalog(std::make_unique<Catalog>()),
      m_atlases(std::make_unique<Atlases>()),
      m_layouts(std::make_unique<Layouts>(*this)) {}

Build::~Build() = default;

std::vector<std::string> Build::Run() {
  Output output(*this);
  if (output.IsUpToDate()) return {};
  m_schema = std::make_unique<Schema>(m_options.schema);
  if (!m_options.resources.empty()) m_catalog->KnowResources(m_options.resources);

  const std::function<void()> phases[] = {
      [&] { RunSteps(Stage::Assets); }, [&] { m_atlases->AddTo(*this); }, [&] { RunSteps(Stage::Layouts); },
      [&] { RunSteps(Stage::Checks); }, [&] { output.Prepare(); },        [&] { output.Write(); },
      [&] { output.MarkUpToDate(); },
  };
  for (const auto& phase : phases) {
    if (!Attempt(phase)) break;
  }
  return {m_faults.begin(), m_faults.end()};
}

void Build::RunSteps(Stage stage) {
  for (const auto& [key, step] : Steps()) {
    // The result is ignored so that the later steps of the stage still run and add their own
    // faults.
    if (key.first == stage) Attempt([&] { step(*this); });
  }
}

bool Build::Attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    Report(fault);
  }
  // Report takes this same mutex, so it is locked only after the catch. The answer covers every
  // fault so far, also those reported by other threads or by work that did not throw.
  const std::scoped_lock lock(m_mutex);
  return m_faults.empty();
}

Blob Build::Cached(std::string_view recipe, std::function<std::string()> make) const {
  return m_cache.Lookup(recipe, std::move(make));
}

void Build::Add(const std::string& pack, PackedAsset asset, const Location& where) {
  m_catalog->Add(pack, std::move(asset), where);
}

void Build::DeclarePack(const std::string& pack, const Location& where, bool isEncrypted) {
  m_catalog->DeclarePack(pack, where, isEncrypted);
}

void Build::AddDownload(const std::string& name, Blob bytes, const Location& where) {
  AddFile(std::string(Catalog::PACKS_FOLDER) + name, std::move(bytes), where);
}

void Build::AddFile(const std::string& path, Blob bytes, const Location& where) {
  m_catalog->AddFile(path, std::move(bytes), where);
}

// The caller works too: 3 jobs on 8 processors start 2 helpers. If the processor count reads 0, no
// helper starts and the caller does all the jobs.
void Build::ForEach(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) Attempt([&] { job(i); });
  };
  // Declared after next and work, so that the helpers are joined before what they refer to is
  // destroyed.
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) helpers.emplace_back(work);
  work();
}

void Build::ForEachFile(std::string_view suffix, const std::function<void(const std::string&)>& job) {
  const std::vector<std::string> files = m_sources.Files(suffix);
  ForEach(files.size(), [&](size_t i) { job(files[i]); });
}

void Build::Report(const std::exception& fault) {
  const std::scoped_lock lock(m_mutex);
  m_faults.insert(fault.what());
}

}  // namespace tunora::content
