/*
 * Shares open packs among binders through one static map that counts the binders holding each.
 * Insert registers a pack and AddRef counts this binder and copies the pack's asset names into the
 * binder's own indexes; a load goes from those indexes to the shared map and on to the pack.
 * Loading itself is done within the call, and only the answer waits for a later turn of the main
 * thread. The base paths have to be set before packs are inserted, as names are cut by them at
 * that moment. The shared state has no lock.
 */
#include "server/load/assets_binder.h"

#include "engine/assets/pack.h"
#include "engine/assets/text_asset.h"
#include "engine/core/main_thread.h"
#include "engine/format/strings.h"
#include "engine/graphics/sprite.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/utils/texture_2d_binary_builder.h"
#include "foundation/utils/utils.h"

namespace tunora {
namespace {

constexpr std::string_view ENCRYPTED_PICTURE = ".png.bytes";
constexpr std::string_view ENCRYPTED_SUFFIX = ".bytes";

/// Of all binders: the answers posted to the next frame that have not yet run, nor been dropped.
int s_loadsUnderWay = 0;

/// An open pack, or a bound sound pack, with the number of binders that hold it.
struct AssetReference {
  // A pack has only `pack` set, and a sound pack only `onUnbind`.
  void Unload() const {
    if (pack) pack->Unload();
    Utils::Call(onUnbind);
  }

  Shared<Pack> pack;
  Action<> onUnbind;
  // Relative to the base paths, with ".bytes" still on encrypted pictures. Empty for a sound pack,
  // which therefore adds nothing to a binder's indexes.
  std::vector<std::string> assetNames;
  // Counts binders and not inserts; it is 0 between Register and AddRef.
  int refCount = 0;
};

std::map<std::string, AssetReference> s_assetReferences;
std::string s_basePath;
std::string s_localeBasePath;
std::optional<AesCryptography> s_decryptor;

// With the base path "assets/game/", "assets/game/icon/a.png" becomes "icon/a.png". Base paths are
// joined to names without a separator, so they must end with their own. An empty one cuts nothing.
std::vector<std::string> RelativeAssetNames(const Pack& pack) {
  std::vector<std::string> names = pack.AssetNames();
  for (std::string& name : names) {
    for (const std::string& base : {s_basePath, s_localeBasePath}) {
      if (name.starts_with(base)) name.erase(0, base.size());
    }
  }
  return names;
}

void Register(const std::string& packName, AssetReference opened) {
  // Two loads may have opened it side by side; whoever holds the first goes on with that.
  if (s_assetReferences.contains(packName)) return opened.Unload();
  s_assetReferences[packName] = std::move(opened);
}

// Does nothing for a name that is no longer in the map, as after ReleaseAssetReferences. The entry
// is taken out before it is unloaded, so a callback run by Unload does not find it there.
void UnloadIfUnheld(const std::string& packName) {
  const auto entry = s_assetReferences.find(packName);
  if (entry != s_assetReferences.end() && entry->second.refCount <= 0)
    s_assetReferences.extract(entry).mapped().Unload();
}

Shared<Asset> LoadByRelativeName(const std::string& packName, const std::string& name, const std::type_info& type) {
  const auto entry = s_assetReferences.find(packName);
  if (entry == s_assetReferences.end()) return nullptr;
  Pack& pack = *entry->second.pack;
  // The same relative name can exist under both paths; the one under the base path wins, and the
  // locale path is tried only when the pack lacks it.
  return pack.Load(pack.Contains(s_basePath + name) ? s_basePath + name : s_localeBasePath + name, type);
}

/// None, after an error in the log, when it does not decrypt.
Shared<Texture> DecryptPicture(const Shared<TextAsset>& file, const std::string& name) {
  Shared<Texture> texture;
  if (!file) return texture;
  RunGuarded([&] {
    texture = Texture2DBinaryBuilder::FromBytes(s_decryptor.value().Decrypt(ByteView(file->Bytes())));
    // The name is the file's stem: "icon/a.png" gives "a".
    texture->SetName(std::filesystem::path(name).stem());
  });
  return texture;
}

template <class Value>
std::vector<std::string> KeysOf(const std::map<std::string, Value>& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

void AssetsBinder::CreateDecryptor(std::shared_ptr<const IAesCriptoKey> key) { s_decryptor.emplace(std::move(key)); }

// Lower case, because lookups lower the names asked for and compare them exactly.
void AssetsBinder::SetBasePath(const std::string& path) { s_basePath = ToLower(path); }

void AssetsBinder::SetLocaleBasePath(const std::string& path) { s_localeBasePath = ToLower(path); }

void AssetsBinder::ReleaseAssetReferences() {
  // The map is emptied before anything is unloaded. Binders keep their lists of names, but their
  // loads then find no entry and give none, and their Release skips the missing entries.
  for (const auto& entry : std::exchange(s_assetReferences, {})) entry.second.Unload();
}

Shared<AssetsBinder> AssetsBinder::MakeReleasedByLastHolder(Ref<GameObject> owner, std::string name) {
  return std::shared_ptr<AssetsBinder>(new AssetsBinder(std::move(owner), std::move(name)), [](AssetsBinder* binder) {
    // Released before it is deleted, so the destructor finds no held packs and logs no leak.
    binder->Release();
    delete binder;
  });
}

AssetsBinder::~AssetsBinder() {
  if (!m_assetReferenceNames.empty() && m_ownerObject) Log::Warning("{} : {}", LEAK_WARNING, m_name);
  AssetsBinder::Release();
}

// Holding packs

void AssetsBinder::Release() {
  m_isReleased = true;
  // Answers still waiting in FinishLater check the owner, so clearing it drops them.
  m_ownerObject = nullptr;
  m_unpackedAssets.clear();
  m_assetFileNames.clear();
  m_encryptedAssetFileNames.clear();
  // The set is emptied as it is read, so a second Release, such as the destructor's, takes nothing
  // off the counts again.
  for (const std::string& packName : std::exchange(m_assetReferenceNames, {})) {
    if (const auto entry = s_assetReferences.find(packName); entry != s_assetReferences.end()) --entry->second.refCount;
    UnloadIfUnheld(packName);
  }
}

bool AssetsBinder::HasReference(const std::string& packName) const { return s_assetReferences.contains(packName); }

void AssetsBinder::Insert(const std::string& packName, Shared<Pack> pack) {
  // Register keeps an entry that is already there, so AddRef then indexes the names of the first
  // pack and not of this one. `pack` must not be null, and is copied because the names are read
  // from it too.
  Register(packName, {.pack = pack, .assetNames = RelativeAssetNames(*pack)});
  AddRef(packName);
}

void AssetsBinder::Insert(const std::string& packName, Action<> onUnbind) {
  Register(packName, {.onUnbind = std::move(onUnbind)});
  AddRef(packName);
}

void AssetsBinder::AddRef(const std::string& packName) {
  // The load that a scene began may end after the scene has.
  if (m_isReleased) return UnloadIfUnheld(packName);
  // Throws std::out_of_range for a pack that is not registered, so AddRef on its own is for packs
  // where HasReference is true.
  AssetReference& reference = s_assetReferences.at(packName);
  // A binder counts once however often it adds a pack. If A adds it twice and B once, the count is
  // 2, and the pack closes after both have released.
  if (!m_assetReferenceNames.insert(packName).second) return;
  ++reference.refCount;
  for (const std::string& name : reference.assetNames) {
    if (name.ends_with(ENCRYPTED_PICTURE)) {
      // "icon/a.png.bytes" is indexed as "icon/a.png", so callers ask for it like a plain picture.
      // In either index, a pack added later takes over a name that an earlier one also has.
      m_encryptedAssetFileNames[name.substr(0, name.size() - ENCRYPTED_SUFFIX.size())] = packName;
    } else {
      m_assetFileNames[name] = packName;
    }
  }
}

// Taking assets

Shared<Asset> AssetsBinder::LoadAsset(const std::string& fileName, const std::type_info& type) {
  const std::string name = ToLower(fileName);
  const auto unpacked = m_unpackedAssets.find(name);
  // Unpacking loads with the general Asset type, so a plain picture's sprite is taken from the
  // pack even when the picture is unpacked. An encrypted picture is not in this index, and its
  // unpacked texture is used.
  const bool needsPackSprite = type == typeid(Sprite) && m_assetFileNames.contains(name);
  const Shared<Asset> asset =
      unpacked == m_unpackedAssets.end() || needsPackSprite ? LoadFromPack(name, type) : unpacked->second;
  // An encrypted picture is only a texture, with no sprite of its own in the pack.
  const auto texture = type == typeid(Sprite) ? asset.As<Texture>() : nullptr;
  return texture ? Shared<Asset>(MakeShared<Sprite>(texture)) : asset;
}

Shared<Asset> AssetsBinder::LoadFromPack(const std::string& name, const std::type_info& type) const {
  // Encrypted names are looked up first, so they win over a plain asset of the same name. The
  // result is a Texture whatever type was asked for.
  if (const auto encrypted = m_encryptedAssetFileNames.find(name); encrypted != m_encryptedAssetFileNames.end()) {
    const auto file = LoadByRelativeName(encrypted->second, name + std::string(ENCRYPTED_SUFFIX), typeid(TextAsset));
    return DecryptPicture(file.As<TextAsset>(), name);
  }
  const auto plain = m_assetFileNames.find(name);
  return plain == m_assetFileNames.end() ? nullptr : LoadByRelativeName(plain->second, name, type);
}

void AssetsBinder::RequestAsset(const std::string& fileName, const std::type_info& type,
                                Action<Shared<Asset>> callback) {
  const Shared<Asset> asset = LoadAsset(fileName, type);
  // An unpacked asset is answered before this call returns, so callers must be ready for the
  // callback to run at once.
  if (HasUnpackedAsset(fileName)) return callback(asset);
  FinishLater([asset, callback = std::move(callback)] { callback(asset); });
}

int AssetsBinder::LoadsUnderWay() { return s_loadsUnderWay; }

void AssetsBinder::FinishLater(Action<> onFinish) {
  ++s_loadsUnderWay;
  // Let go once the answer has run, or with it unrun when the binder has gone first.
  const std::shared_ptr<void> underWay(nullptr, [](void*) { --s_loadsUnderWay; });
  // Bind ties the answer to this binder, and the check inside covers a binder that is still there
  // but released, or whose owner is gone.
  MainThread::Post(Bind(this, [this, underWay, finish = Answering("a load of a binder", std::move(onFinish))] {
    if (m_ownerObject) Utils::Call(finish);
  }));
}

// Expects a lower-case name without ".bytes". A load that fails is entered as none, and
// HasUnpackedAsset is then true for it.
void AssetsBinder::UnpackAsset(const std::string& name) { m_unpackedAssets[name] = LoadFromPack(name, typeid(Asset)); }

void AssetsBinder::ResetUnpackedAsset() { m_unpackedAssets.clear(); }

void AssetsBinder::Unpack(const std::vector<std::string>& assetNames, Action<> onFinish) {
  const size_t countBefore = m_unpackedAssets.size();
  for (const std::string& name : assetNames) {
    // HasAsset leaves out encrypted pictures, so they are not unpacked by name here, only through
    // UnpackAssetBundles.
    if (HasAsset(name) && !HasUnpackedAsset(name)) UnpackAsset(ToLower(name));
  }
  // If nothing was added, onFinish runs at once. With two names of which one was already unpacked,
  // the count grows by one and the answer comes later.
  if (m_unpackedAssets.size() == countBefore) return Utils::Call(onFinish);
  FinishLater(std::move(onFinish));
}

void AssetsBinder::UnpackAll(Action<> onFinish) {
  UnpackAssetBundles({m_assetReferenceNames.begin(), m_assetReferenceNames.end()}, std::move(onFinish));
}

void AssetsBinder::UnpackAssetBundles(const std::vector<std::string>& packNames, Action<> onFinish) {
  if (packNames.empty()) return Utils::Call(onFinish);
  for (const std::string& packName : packNames) {
    // These names come from the shared map but are loaded through this binder's own indexes, so
    // the packs named should be ones it holds.
    for (std::string name : GetAssetNames(packName)) {
      if (name.ends_with(ENCRYPTED_PICTURE)) name.resize(name.size() - ENCRYPTED_SUFFIX.size());
      UnpackAsset(name);
    }
  }
  FinishLater(std::move(onFinish));
}

bool AssetsBinder::HasAsset(const std::string& assetName) const {
  return m_assetFileNames.contains(ToLower(assetName));
}

bool AssetsBinder::HasUnpackedAsset(const std::string& assetName) const {
  return m_unpackedAssets.contains(ToLower(assetName));
}

// Sorted by name, as the map keeps its keys in order.
std::vector<std::string> AssetsBinder::GetAllAssetNames() const { return KeysOf(m_assetFileNames); }

std::vector<std::string> AssetsBinder::GetAllUnpackedAssetNames() const { return KeysOf(m_unpackedAssets); }

std::vector<std::string> AssetsBinder::GetAssetNames(const std::string& packName) const {
  return HasReference(packName) ? s_assetReferences.at(packName).assetNames : std::vector<std::string>();
}

Shared<Pack> AssetsBinder::GetAssetBundle(const std::string& packName) const {
  // None for a sound pack too, as its entry has no Pack.
  return HasReference(packName) ? s_assetReferences.at(packName).pack : nullptr;
}

}  // namespace tunora
