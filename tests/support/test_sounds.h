#pragma once

#include <filesystem>

#include "engine/audio/sound_pack.h"

namespace engine {

/// A mono sine of amplitude 0.5 (so of level TONE_LEVEL), which is silent for its first `silentSeconds`.
std::shared_ptr<const Sound> MakeTone(double seconds, double silentSeconds = 0);
inline constexpr float TONE_LEVEL = 0.354f;

/// A sheet whose one cue has its name, as for music.
CueSheet MakeMusicSheet(const std::string& name, double seconds);
void WriteSoundPack(const std::filesystem::path& path, std::vector<CueSheet> sheets);

}  // namespace engine
