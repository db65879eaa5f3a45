/*
 * Brings the output folder in line with the build's catalog while touching as few files as it can.
 * The constructor fingerprints the inputs and loads the last note, which lets a caller skip the
 * build when both agree. Otherwise Prepare fills m_files, Write compares those keys with the note
 * and replaces or deletes files, and MarkUpToDate records the result, so they must run in that
 * order.
 */
#include "content/tool/output.h"

#include <sys/stat.h>

#include "content/tool/pack_writer.h"
#include "engine/assets/pack_format.h"
#include "engine/device/file_io.h"

namespace tunora::content {
namespace {

constexpr char STATE_FILE[] = ".state.json";
constexpr char ASSET_LIST_FILE[] = "masters/assets_masters.json";
constexpr size_t VERSION_LENGTH = 16;

// Size and modification time stand in for the contents, which are not read. If stat fails the
// zeros stay, so a file that appears later changes the stamp.
std::string Stamp(const std::filesystem::path& file) {
  struct stat status = {};
  stat(file.c_str(), &status);
  return fmt::format("{} {} {}.{}\n", file.string(), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

}  // namespace

Output::Output(Build& build) : m_build(build), m_folder(build.Options().output), m_inputs(FingerprintInputs()) {
  try {
    m_state = FromJsonText<State>(ReadFileText(m_folder / STATE_FILE));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // The first build, or a note that a crash cut short: everything is written.
  }
}

std::string Output::FingerprintInputs() const {
  const BuildOptions& options = m_build.Options();
  // stat follows the /proc link to the program itself, so a rebuilt tool also counts as a changed
  // input.
  std::string stamps = Stamp("/proc/self/exe") + Stamp(options.schema) + Stamp(options.serverSchema) +
                       Stamp(options.settings) + Stamp(options.resources);
  for (const std::string& path : m_build.GetSources().AllFiles()) stamps += Stamp(options.root / path);
  for (const std::string& path : m_build.GetSources().CodeFiles()) stamps += Stamp(options.root / path);
  return Digest(stamps);
}

bool Output::IsUpToDate() const {
  // Files are only checked for existence here, not for their contents.
  return m_state.inputs == m_inputs &&
         std::ranges::all_of(m_state.files, [this](const auto& file) { return exists(m_folder / file.first); });
}

bool Output::IsCurrent(const std::string& path, const Blob& bytes) const {
  const auto file = m_state.files.find(path);
  return file != m_state.files.end() && file->second == bytes.Key() && exists(m_folder / path);
}

void Output::Prepare() {
  const Catalog& catalog = m_build.GetCatalog();
  // Keyed by content, so bytes that several packs or files share are made once.
  std::map<std::string, Blob> needed;
  for (const auto& [name, contents] : catalog.Packs()) {
    std::string path = name == RESOURCES ? PackFormat::RESOURCES_FILE : std::string(Catalog::PACKS_FOLDER) + name;
    Blob bytes = PackFile(contents);
    if (contents.isEncrypted) {
      path += ".e";
      bytes = Encrypted(bytes, m_build.AssetsKey());
    }
    m_files[path] = bytes;
    // An unchanged pack is skipped before its items are asked for, which spares making them.
    if (IsCurrent(path, bytes)) continue;
    // Only the items are made ahead; zipping and encrypting wait until Write asks for the pack's
    // bytes.
    for (const auto& [key, item] : contents.items) needed[item.asset.bytes.Key()] = item.asset.bytes;
  }
  for (const auto& [path, file] : catalog.Files()) {
    if (!m_files.emplace(path, file.bytes).second) throw SourceError(file.where, path + " is also a pack");
    if (!IsCurrent(path, file.bytes)) needed[file.bytes.Key()] = file.bytes;
  }

  std::vector<Blob> jobs;
  std::ranges::copy(std::views::values(needed), std::back_inserter(jobs));
  m_build.ForEach(jobs.size(), [&](size_t i) { jobs[i].Bytes(); });
}

void Output::Write() {
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : m_files) {
    if (!IsCurrent(path, bytes)) changed.push_back(path);
  }
  // Should the build die from here on, the note must not vouch for a file that it had begun to replace.
  m_state.inputs.clear();
  // A new path gets an empty entry too, so if this build dies and the next no longer makes that
  // file, the loop at the end of Write still finds and deletes it.
  for (const std::string& path : changed) m_state.files[path].clear();
  SaveState();

  m_build.ForEach(changed.size(),
                  [&](size_t i) { ReplaceFile(m_folder / changed[i], m_files.at(changed[i]).Bytes()); });
  if (!m_build.IsForTests()) {
    // The list needs the packs on disk for their sizes, and must be in m_files before the loop
    // below, which deletes whatever is not there.
    const Blob list = m_files[ASSET_LIST_FILE] = AssetList();
    if (!IsCurrent(ASSET_LIST_FILE, list)) ReplaceFile(m_folder / ASSET_LIST_FILE, list.Bytes());
  }
  for (const auto& [path, key] : m_state.files) {
    if (!m_files.contains(path)) remove(m_folder / path);
  }
}

Blob Output::AssetList() const {
  JsonArray rows;
  for (const auto& [path, bytes] : m_files) {
    if (!path.starts_with(Catalog::PACKS_FOLDER)) continue;
    // The code keeps the ".e" of an encrypted pack, and the version is the start of its content
    // key.
    rows.push_back(JsonObject{{"code", path.substr(Catalog::PACKS_FOLDER.size())},
                              {"version", bytes.Key().substr(0, VERSION_LENGTH)},
                              {"signature", ""},
                              {"file_size", file_size(m_folder / path)},
                              {"device_type", 0}});
  }
  return SerializeJson(JsonObject{{"assets_masters", std::move(rows)}});
}

void Output::MarkUpToDate() {
  // Starting from an empty list drops the deleted files from the note.
  m_state = {m_inputs, {}};
  for (const auto& [path, bytes] : m_files) m_state.files[path] = bytes.Key();
  SaveState();
}

void Output::SaveState() const { ReplaceFile(m_folder / STATE_FILE, ToJsonText(m_state)); }

}  // namespace tunora::content
