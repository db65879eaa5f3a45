/*
 * Reads and writes sound packs. Parse and Read differ in who holds the bytes, a string or a mapped
 * file, and both pass them to ParseHeld, which checks the signature and checksum before it trusts
 * the index. The sounds are views into those bytes, each with a share of the holder. Serialize
 * writes the same layout, so the order of sounds in the index must match that of their data.
 */
#include "engine/audio/sound_pack.h"

#include "engine/core/json.h"
#include "engine/core/record.h"
#include "engine/device/file_io.h"

// A pack is the signature, a checksum of all that follows its line, one line of JSON (the index), and then the sounds.

namespace engine {
namespace {

constexpr std::string_view SIGNATURE = "TunoraSound1 ";
// One hour, or 158,760,000 samples.
constexpr int64_t MAX_LENGTH = int64_t{SAMPLE_RATE} * 60 * 60;

// No offset is stored: a sound starts where the one before it in the index ends.
struct SoundEntry {
  int64_t bytes = 0;
  int64_t length = 0;
  RECORD_FIELDS(bytes, length)
};

struct CueEntry {
  int id = 0;
  std::string name;
  // A position in PackIndex::sounds, which several cues may share.
  int sound = 0;
  bool loops = false;
  RECORD_FIELDS(id, name, sound, loops)
};

struct SheetEntry {
  std::string name;
  std::vector<CueEntry> cues;
  RECORD_FIELDS(name, cues)
};

struct ConfigurationEntry {
  std::string name;
  int maxPlaybacks = 0;
  RECORD_FIELDS(name, maxPlaybacks)
};

struct PackIndex {
  std::vector<SoundEntry> sounds;
  std::vector<SheetEntry> sheets;
  std::vector<ConfigurationEntry> configurations;
  RECORD_FIELDS(sounds, sheets, configurations)
};

/// 64-bit FNV-1a.
std::string Checksum(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  // The bytes must be unsigned: a negative char would be sign-extended and change the upper bits
  // of the hash. The product wraps at 64 bits, as FNV expects.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::string_view TakeLine(std::string_view& rest) {
  const size_t end = rest.find('\n');
  if (end == std::string_view::npos) throw SoundPackError("the sound pack is cut short");
  // exchange returns the old view while `rest` moves past the line break: "ab\ncd" gives "ab" and
  // leaves "cd".
  return std::exchange(rest, rest.substr(end + 1)).substr(0, end);
}

PackIndex ParseIndex(std::string_view text) {
  try {
    return FromJsonText<PackIndex>(text);
  } catch (const JsonError& error) {
    // Rethrown as SoundPackError, so that callers meet one type for any bad pack.
    throw SoundPackError(fmt::format("the sound pack has a bad index: {}", error.what()));
  }
}

std::vector<std::shared_ptr<const Sound>> ParseSounds(const PackIndex& index, std::string_view data,
                                                      const std::shared_ptr<const void>& holder) {
  std::vector<std::shared_ptr<const Sound>> sounds;
  for (const SoundEntry& entry : index.sounds) {
    // `data` shrinks with each sound, so the size is compared with what is left: of 10 bytes,
    // entries of 6 and 5 fail at the second, with 4 remaining.
    if (entry.bytes < 0 || entry.bytes > std::ssize(data) || entry.length < 0 || entry.length > MAX_LENGTH) {
      throw SoundPackError("a sound does not fit its pack");
    }
    sounds.push_back(std::make_shared<Sound>(holder, data.substr(0, entry.bytes), entry.length));
    data.remove_prefix(entry.bytes);
  }
  return sounds;
}

/// The sounds view `file`, which `holder` keeps.
SoundPack ParseHeld(std::string_view file, const std::shared_ptr<const void>& holder) {
  if (!file.starts_with(SIGNATURE)) throw SoundPackError("not a sound pack");
  const std::string_view checksum = TakeLine(file).substr(SIGNATURE.size());
  // TakeLine has already moved `file` past the first line, so this covers the index and the sounds
  // but not the checksum itself.
  if (checksum != Checksum(file)) throw SoundPackError("the sound pack is damaged");
  const PackIndex index = ParseIndex(TakeLine(file));
  // After the index line is taken, `file` holds just the sounds' data.
  const auto sounds = ParseSounds(index, file, holder);

  SoundPack pack;
  for (const SheetEntry& entry : index.sheets) {
    CueSheet sheet{entry.name};
    for (const CueEntry& cue : entry.cues) {
      if (cue.sound < 0 || cue.sound >= std::ssize(sounds)) throw SoundPackError("cue " + cue.name + " has no sound");
      sheet.cues.push_back({cue.id, cue.name, sounds[cue.sound], cue.loops});
    }
    pack.sheets.push_back(std::move(sheet));
  }
  for (const ConfigurationEntry& entry : index.configurations) {
    pack.configurations.push_back({entry.name, entry.maxPlaybacks});
  }
  return pack;
}

}  // namespace

const Cue* CueSheet::Find(int cueId) const {
  // If ids repeat, the first cue in the sheet is found.
  const auto found = std::ranges::find(cues, cueId, &Cue::id);
  return found == cues.end() ? nullptr : &*found;
}

const Cue* CueSheet::Find(std::string_view cueName) const {
  const auto found = std::ranges::find(cues, cueName, &Cue::name);
  return found == cues.end() ? nullptr : &*found;
}

SoundPack SoundPack::Parse(std::string_view file) {
  const auto copy = std::make_shared<const std::string>(file);
  return ParseHeld(*copy, copy);
}

SoundPack SoundPack::Read(const std::filesystem::path& path) {
  const auto file = std::make_shared<const MappedFile>(path);
  SoundPack pack = ParseHeld(file->Text(), file);
  // The checksum has read every page; only those of the sounds that play come back.
  file->LetGoOfPages();
  return pack;
}

std::string SoundPack::Serialize() const {
  PackIndex index;
  std::string data;
  std::map<const Sound*, int> stored;
  for (const CueSheet& sheet : sheets) {
    SheetEntry entry{sheet.name};
    for (const Cue& cue : sheet.cues) {
      // The size is taken before the insertion, so new sounds are numbered 0, 1, 2 and so on, and
      // a sound met again keeps its number. Sounds are told apart by address: equal bytes in two
      // Sound objects are stored twice.
      const auto [place, isNew] = stored.try_emplace(cue.sound.get(), static_cast<int>(stored.size()));
      if (isNew) {
        index.sounds.push_back({std::ssize(cue.sound->Ogg()), cue.sound->Length()});
        data += cue.sound->Ogg();
      }
      entry.cues.push_back({cue.id, cue.name, place->second, cue.loops});
    }
    index.sheets.push_back(std::move(entry));
  }
  for (const SoundConfiguration& configuration : configurations) {
    index.configurations.push_back({configuration.name, configuration.maxPlaybacks});
  }
  // The index must stay on one line, since ParseHeld ends it at the first line break.
  const std::string body = ToJsonText(index) + '\n' + data;
  return std::string(SIGNATURE) + Checksum(body) + '\n' + body;
}

}  // namespace engine
