/*
 * Loads sound packs on a worker and finds their sheets and configurations by name. The worker
 * fills a ReadResult, and the second callback moves the pack into the binder and completes the
 * request. CueSheets holds copies of chosen sheets apart from any binder, until they are removed
 * or the engine shuts down.
 */
#include "engine/audio/sound_binder.h"

#include "engine/core/frame_loop.h"
#include "engine/core/workers.h"
#include "engine/device/file_io.h"

namespace engine {
namespace {

std::map<std::string, CueSheet> s_sheets;

const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, [] { s_sheets.clear(); });

struct ReadResult {
  SoundPack pack;
  std::string error;
};

// Turns a failure into text, so that no standard exception leaves the worker's job; an empty error
// means success.
ReadResult ReadPack(const std::filesystem::path& path) {
  try {
    return {.pack = SoundPack::Read(path)};
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

}  // namespace

Shared<const SoundBindRequest> SoundBinder::RequestBind(const std::filesystem::path& path) {
  const auto request = MakeShared<SoundBindRequest>();
  const auto result = MakeShared<ReadResult>();
  Workers::Run([result, path] { *result = ReadPack(path); }, Bind(this, [this, request, result] {
                 *request = {.isDone = true, .error = result->error};
                 if (!result->error.empty()) return;
                 // Counts up before use, so the first id is 1 and 0 remains free to mean failure.
                 request->bindId = ++m_lastBindId;
                 m_packs.emplace(request->bindId, std::move(result->pack));
               }));
  return request;
}

const CueSheet* SoundBinder::FindSheet(std::string_view name) const {
  for (const auto& [id, pack] : m_packs) {
    // The map runs from the highest id down, so a name in pack 2 hides the same name in pack 1.
    // The pointer is good until that pack is unbound.
    const auto found = std::ranges::find(pack.sheets, name, &CueSheet::name);
    if (found != pack.sheets.end()) return &*found;
  }
  return nullptr;
}

const SoundConfiguration* SoundBinder::FindConfiguration(std::string_view name) const {
  for (const auto& [id, pack] : m_packs) {
    const auto found = std::ranges::find(pack.configurations, name, &SoundConfiguration::name);
    if (found != pack.configurations.end()) return &*found;
  }
  return nullptr;
}

bool CueSheets::Add(const std::string& name, const SoundBinder& binder) {
  const CueSheet* sheet = binder.FindSheet(name);
  // The copied cues share their sounds, which keep the pack's bytes alive after an Unbind.
  if (sheet) s_sheets[name] = *sheet;
  return sheet != nullptr;
}

void CueSheets::Remove(const std::string& name) { s_sheets.erase(name); }

const CueSheet* CueSheets::Find(const std::string& name) {
  const auto found = s_sheets.find(name);
  return found == s_sheets.end() ? nullptr : &found->second;
}

}  // namespace engine
