/*
 * Opens zips of assets, finds entries by their lower-case key and decodes them on demand. Load
 * picks the entry and a decoder; Decode runs it and keeps the result in the entry, one slot for
 * each decoder. ReleaseUnreferencedAssets sweeps those slots in all open packs. The list of open
 * packs has a lock because packs open on any thread; the entries have none.
 */
#include "engine/assets/pack.h"

#include "engine/assets/asset_decoder.h"
#include "engine/assets/pack_format.h"
#include "engine/assets/zip_reader.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

// The list holds weak pointers, so being listed does not keep a pack open.
class OpenPacks {
 public:
  static Shared<Pack> Add(std::unique_ptr<ZipReader> zip) {
    // The index is read before the lock is taken, so a slow file holds up nobody else, and a pack
    // that throws is never listed.
    auto pack = std::make_shared<Pack>(std::move(zip));
    const std::scoped_lock lock(s_mutex);
    std::erase_if(s_packs, [](const auto& other) { return other.expired(); });
    s_packs.push_back(pack);
    return pack;
  }

  // The strong pointers keep each pack alive while the caller walks them without the lock.
  static std::vector<std::shared_ptr<Pack>> All() {
    const std::scoped_lock lock(s_mutex);
    std::vector<std::shared_ptr<Pack>> packs;
    for (const auto& weak : s_packs) {
      if (auto pack = weak.lock()) packs.push_back(std::move(pack));
    }
    return packs;
  }

 private:
  static inline std::mutex s_mutex;
  static inline std::vector<std::weak_ptr<Pack>> s_packs;
};

void OpenAsync(std::function<Shared<Pack>()> open, Action<Shared<Pack>> done) {
  // This shared cell carries the result from the worker to the callback. It stays empty after a
  // PackError, so `done` then gets none.
  const auto pack = std::make_shared<Shared<Pack>>();
  const auto work = [pack, open = std::move(open)] {
    try {
      *pack = open();
    } catch (const PackError& error) {
      Log::Warning("{}", error.what());
    }
  };
  // The exchange empties the cell, so that it does not hold the pack after `done` has it.
  Workers::Run(work, [pack, done = std::move(done)] { done(std::exchange(*pack, nullptr)); });
}

// An exact class wins, even a secondary one. Otherwise the primary decoder serves: a "picture"
// asked for as a plain Asset gives its Texture.
const AssetDecoder* FindDecoder(std::string_view type, const std::type_info& assetClass) {
  const AssetDecoder* first = nullptr;
  for (const AssetDecoder& decoder : AssetDecoders::All()) {
    if (decoder.type != type) continue;
    if (decoder.assetClass == assetClass) return &decoder;
    if (!decoder.isSecondary) first = &decoder;
  }
  return first;
}

}  // namespace

Shared<Pack> Pack::OpenFile(const std::filesystem::path& path) {
  return OpenPacks::Add(std::make_unique<ZipReader>(path));
}

Shared<Pack> Pack::OpenMemory(Bytes bytes) { return OpenPacks::Add(std::make_unique<ZipReader>(std::move(bytes))); }

void Pack::OpenFileAsync(std::filesystem::path path, Action<Shared<Pack>> done) {
  OpenAsync([path = std::move(path)] { return OpenFile(path); }, std::move(done));
}

void Pack::OpenMemoryAsync(Bytes bytes, Action<Shared<Pack>> done) {
  // The box lets a callable that can be copied still move the bytes out instead of copying them.
  // The work can run only once, since it leaves the box empty.
  const auto held = std::make_shared<Bytes>(std::move(bytes));
  OpenAsync([held] { return OpenMemory(std::move(*held)); }, std::move(done));
}

void Pack::ReleaseUnreferencedAssets() {
  // Dropping a sprite may free its atlas, so this goes on until a round drops nothing.
  const auto packs = OpenPacks::All();
  // Say an atlas sorts before its only sprite, which nobody else holds. Round one passes the
  // atlas, still held by the sprite, and drops the sprite; round two drops the atlas; round three
  // drops nothing and ends the loop.
  for (bool isDropping = true; isDropping;) {
    isDropping = false;
    for (const auto& pack : packs) isDropping |= pack->ReleaseUnreferenced();
  }
}

Pack::Pack(std::unique_ptr<ZipReader> zip) : m_zip(std::move(zip)) {
  try {
    ReadIndex();
  } catch (const JsonError& error) {
    // Callers are promised a PackError, and OpenAsync catches nothing else.
    throw PackError(fmt::format("The pack's index is corrupt: {}", error.what()));
  }
}

Pack::~Pack() = default;

void Pack::ReadIndex() {
  const Bytes index = m_zip->Read(PackFormat::INDEX_FILE);
  for (auto& entry : FromJsonText<std::vector<PackFormat::IndexEntry>>(AsText(index))) {
    // The key is folded while the name keeps its spelling. Of two names that differ only in case,
    // the later one replaces the earlier.
    m_entries[PackFormat::Key(entry.name)] = {entry.name, entry.type, std::move(entry.meta), entry.hidden};
  }
}

std::vector<std::string> Pack::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : m_entries) {
    if (!entry.isHidden) names.push_back(key);
  }
  return names;
}

std::vector<std::string> Pack::NamesInFolder(std::string_view folder) const {
  std::string prefix = PackFormat::Key(folder);
  // The slash keeps "icons" from matching "icons2/gem". An empty folder stays an empty prefix,
  // which matches every entry.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> names;
  // The keys are sorted, so all those with the prefix stand in one run that starts at the lower
  // bound.
  for (auto at = m_entries.lower_bound(prefix); at != m_entries.end() && at->first.starts_with(prefix); ++at) {
    if (!at->second.isHidden) names.push_back(at->second.name);
  }
  return names;
}

bool Pack::Contains(std::string_view name) const { return m_entries.contains(PackFormat::Key(name)); }

Json Pack::MetaOf(std::string_view name) const {
  const auto entry = m_entries.find(PackFormat::Key(name));
  return entry == m_entries.end() ? Json() : entry->second.meta;
}

Shared<Asset> Pack::Load(std::string_view name, const std::type_info& type) {
  const auto entry = m_entries.find(PackFormat::Key(name));
  if (entry == m_entries.end()) return nullptr;
  const AssetDecoder* decoder = FindDecoder(entry->second.type, type);
  return decoder ? Decode(entry->second, *decoder) : nullptr;
}

std::vector<Shared<Asset>> Pack::LoadAll() {
  std::vector<Shared<Asset>> assets;
  for (auto& [key, entry] : m_entries) {
    if (entry.isHidden) continue;
    assets.push_back(Load(key));
    // A failed asset leaves its empty place in the list, and its secondary forms are not tried.
    if (!assets.back()) continue;
    for (const AssetDecoder& decoder : AssetDecoders::All()) {
      if (decoder.type != entry.type || !decoder.isSecondary) continue;
      if (Shared<Asset> extra = Decode(entry, decoder)) assets.push_back(std::move(extra));
    }
  }
  return assets;
}

// A decoder may load other assets, even another form of this same entry, as a picture's Sprite
// does with its Texture. The slot survives that, because inserting into a map leaves its iterators
// valid.
Shared<Asset> Pack::Decode(Entry& entry, const AssetDecoder& decoder) {
  // The empty slot also stops assets that name each other in a ring.
  const auto [slot, isNew] = entry.loaded.try_emplace(&decoder);
  if (!isNew) return slot->second;
  try {
    // The zip is read only if the decoder asks, so an atlas sprite, which needs just its meta,
    // reads no file.
    const auto read = [&] { return m_zip->Read(PackFormat::FileOf(entry.name)); };
    slot->second = decoder.decode({*this, entry.name, entry.meta, read});
    slot->second->SetName(std::filesystem::path(entry.name).stem());
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", entry.name, error.what());
  }
  // Copied before the slot goes. A failed load is erased too, so the next request tries again
  // rather than finding an empty slot.
  const Shared<Asset> asset = slot->second;
  if (!asset || decoder.keeping == Keeping::Never) entry.loaded.erase(slot);
  return asset;
}

bool Pack::ReleaseUnreferenced() {
  size_t dropped = 0;
  for (auto& [key, entry] : m_entries) {
    dropped += std::erase_if(entry.loaded, [](const auto& loaded) {
      // A count of one means that only this slot holds the asset. Templates are kept regardless,
      // as the weak references to them do not count.
      return loaded.first->keeping != Keeping::UntilUnload && loaded.second.Std().use_count() == 1;
    });
  }
  return dropped > 0;
}

void Pack::Unload() {
  // With no entries left, later lookups find nothing and so never reach the closed zip.
  m_entries.clear();
  m_zip.reset();
}

}  // namespace engine
