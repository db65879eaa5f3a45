#pragma once

#include <map>
#include <set>

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "foundation/async/answer.h"

namespace engine {
class Pack;
class Sprite;
}  // namespace engine

namespace tunora {

class IAesCriptoKey;

/// Takes assets, by their names from the packs' base path, out of the packs that are held. A name that no held pack
/// has gives none, and so does an asset of another type. Callbacks are dropped when the binder's owner is gone.
class IAssetsBinder {
 public:
  virtual ~IAssetsBinder() = default;

  /// A picture is a Texture or a Sprite, a layout a Prefab, a text a TextAsset.
  template <class T>
  Shared<T> LoadAsset(const std::string& fileName) {
    return LoadAsset(fileName, typeid(T)).template As<T>();
  }
  /// The same in the next frame, or at once when the asset is unpacked.
  template <class T>
  void LoadAssetAsync(const std::string& fileName, std::type_identity_t<Action<Shared<T>>> callback) {
    RequestAsset(fileName, typeid(T), [callback = std::move(callback)](const Shared<Asset>& asset) {
      if (callback) callback(asset.As<T>());
    });
  }

  // Unpacked assets are kept loaded for as long as the binder holds their packs.
  virtual void Unpack(const std::vector<std::string>& assetNames, Action<> onFinish) = 0;
  virtual void UnpackAll(Action<> onFinish) = 0;
  virtual void UnpackAssetBundles(const std::vector<std::string>& packNames, Action<> onFinish) = 0;
  template <class T>
  Shared<T> GetUnpackedAsset(const std::string& fileName) {
    return HasUnpackedAsset(fileName) ? LoadAsset<T>(fileName) : nullptr;
  }

  /// Encrypted pictures do not count here, nor in GetAllAssetNames.
  virtual bool HasAsset(const std::string& assetName) const = 0;
  virtual bool HasUnpackedAsset(const std::string& assetName) const = 0;
  virtual std::vector<std::string> GetAllAssetNames() const = 0;
  virtual std::vector<std::string> GetAssetNames(const std::string& packName) const = 0;
  virtual std::vector<std::string> GetAllUnpackedAssetNames() const = 0;

 protected:
  virtual Shared<Asset> LoadAsset(const std::string& fileName, const std::type_info& type) = 0;
  virtual void RequestAsset(const std::string& fileName, const std::type_info& type,
                            Action<Shared<Asset>> callback) = 0;
};

/// What the load proxy opens packs into.
class IAssetsHoldable {
 public:
  virtual ~IAssetsHoldable() = default;

  virtual void Release() = 0;
  /// Whether any holder has the pack open.
  virtual bool HasReference(const std::string& packName) const = 0;
  virtual void Insert(const std::string& packName, Shared<Pack> pack) = 0;
  /// For a sound pack.
  virtual void Insert(const std::string& packName, Action<> onUnbind) = 0;
  virtual void AddRef(const std::string& packName) = 0;
};

class IAssetsBindable : public IAssetsBinder, public IAssetsHoldable {};

/// An asset from a binder, as an answer to await: none when the binder has no such asset. With an owner, it is not
/// answered once the owner is gone, and fails as the binder lets the load go.
///   if (const auto sprite = co_await AssetAnswer<Sprite>(*binder, name); sprite && *sprite) icon->SetSprite(*sprite);
template <class T>
Answer<Shared<T>> AssetAnswer(IAssetsBinder& binder, const std::string& fileName) {
  Answer<Shared<T>> asset;
  binder.LoadAssetAsync<T>(fileName, asset.Setter());
  return asset;
}
template <class T, class Owner>
Answer<Shared<T>> AssetAnswer(IAssetsBinder& binder, const std::string& fileName, Owner& owner) {
  Answer<Shared<T>> asset;
  binder.LoadAssetAsync<T>(fileName, Bind(&owner, asset.Setter()));
  return asset;
}

// A binder's assets unpacked, as answers to await: all of them, those of the packs named, or those named.
inline Answer<> UnpackAllAnswer(IAssetsBinder& binder) {
  Answer<> unpacked;
  binder.UnpackAll(unpacked.Setter());
  return unpacked;
}
inline Answer<> UnpackPacksAnswer(IAssetsBinder& binder, const std::vector<std::string>& packNames) {
  Answer<> unpacked;
  binder.UnpackAssetBundles(packNames, unpacked.Setter());
  return unpacked;
}
inline Answer<> UnpackAssetsAnswer(IAssetsBinder& binder, const std::vector<std::string>& assetNames) {
  Answer<> unpacked;
  binder.Unpack(assetNames, unpacked.Setter());
  return unpacked;
}

/// Holds packs open for a scene or a part of one. A pack is opened once, however many binders hold it, and is closed
/// when the last lets go.
class AssetsBinder : public IAssetsBindable, public Object {
 public:
  /// What the log warns of a binder that goes, with its owner still there, before it has been released.
  static constexpr std::string_view LEAK_WARNING = "AssetsBinder Leaked";

  static void CreateDecryptor(std::shared_ptr<const IAesCriptoKey> key);
  static void SetBasePath(const std::string& path);
  static void SetLocaleBasePath(const std::string& path);
  /// Closes every pack, held or not.
  static void ReleaseAssetReferences();
  /// How many assets asked for, or unpackings, all binders have still to answer: a picture that has not come yet.
  static int LoadsUnderWay();

  /// A binder that is handed on from holder to holder, as a scene's new binder goes from its load to the task that
  /// asked for it and on to where it is kept: it is released as its last holder lets go of it, so that a task stopped
  /// at an await while it holds one leaves no pack open.
  static Shared<AssetsBinder> MakeReleasedByLastHolder(Ref<GameObject> owner, std::string name);

  AssetsBinder(Ref<GameObject> owner, std::string name) : m_ownerObject(std::move(owner)), m_name(std::move(name)) {}
  ~AssetsBinder() override;

  using IAssetsBinder::LoadAsset;
  void Unpack(const std::vector<std::string>& assetNames, Action<> onFinish) override;
  void UnpackAll(Action<> onFinish) override;
  void UnpackAssetBundles(const std::vector<std::string>& packNames, Action<> onFinish) override;
  bool HasAsset(const std::string& assetName) const override;
  bool HasUnpackedAsset(const std::string& assetName) const override;
  std::vector<std::string> GetAllAssetNames() const override;
  std::vector<std::string> GetAssetNames(const std::string& packName) const override;
  std::vector<std::string> GetAllUnpackedAssetNames() const override;
  Shared<Pack> GetAssetBundle(const std::string& packName) const;
  /// Forgets every asset unpacked so far, and keeps the packs open: an asset is then loaded from its pack again.
  void ResetUnpackedAsset();

  /// For good: a released binder takes no more packs.
  void Release() override;
  bool IsReleased() const { return m_isReleased; }
  bool HasReference(const std::string& packName) const override;
  void Insert(const std::string& packName, Shared<Pack> pack) override;
  void Insert(const std::string& packName, Action<> onUnbind) override;
  void AddRef(const std::string& packName) override;

 private:
  /// Asset name to pack name.
  using AssetIndex = std::map<std::string, std::string>;

  Shared<Asset> LoadAsset(const std::string& fileName, const std::type_info& type) override;
  void RequestAsset(const std::string& fileName, const std::type_info& type, Action<Shared<Asset>> callback) override;
  Shared<Asset> LoadFromPack(const std::string& name, const std::type_info& type) const;
  void UnpackAsset(const std::string& name);
  void FinishLater(Action<> onFinish);

  std::set<std::string> m_assetReferenceNames;
  AssetIndex m_assetFileNames;
  AssetIndex m_encryptedAssetFileNames;
  std::map<std::string, Shared<Asset>> m_unpackedAssets;
  bool m_isReleased = false;
  Ref<GameObject> m_ownerObject;
  std::string m_name;
};

}  // namespace tunora
