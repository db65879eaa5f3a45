#pragma once

#include <filesystem>
#include <map>

#include "engine/audio/sound_pack.h"
#include "engine/core/object.h"
#include "engine/core/shared.h"

namespace engine {

struct SoundBindRequest {
  bool isDone = false;
  /// 0 when the pack could not be bound.
  uint32_t bindId = 0;
  std::string error;
};

/// A set of open sound packs, in which cue sheets and configurations are found by name.
class SoundBinder : public Object {
 public:
  /// Reads and checks the file on a worker.
  Shared<const SoundBindRequest> RequestBind(const std::filesystem::path& path);
  /// Sheets that were added from the pack stay usable until they are removed.
  void Unbind(uint32_t bindId) { m_packs.erase(bindId); }

  const CueSheet* FindSheet(std::string_view name) const;
  const SoundConfiguration* FindConfiguration(std::string_view name) const;

 private:
  std::map<uint32_t, SoundPack, std::greater<>> m_packs;  // Newest first.
  uint32_t m_lastBindId = 0;
};

/// The sheets that sources can play from.
namespace CueSheets {

/// False when no bound pack holds it.
bool Add(const std::string& name, const SoundBinder& binder);
void Remove(const std::string& name);
const CueSheet* Find(const std::string& name);

}  // namespace CueSheets
}  // namespace engine
