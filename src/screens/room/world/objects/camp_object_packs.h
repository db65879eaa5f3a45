#pragma once

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_object_data.h"

namespace engine {
class SpriteAtlas;
}  // namespace engine

namespace tunora {

class CampArea;
class CampFloorData;
class CampObject;
class CampWallData;
class IAssetsBinder;

/// The packs of the room's objects and the templates in them: a piece's, an area's floor for its size, a wallpaper's,
/// each pack in a binder that the scene keeps under the pack's name; and the room's atlas, onto which the pictures of
/// the furniture are copied so that the bodies that stand side by side share draw calls.
/// A component for the callbacks that it binds to itself, which end with it; its owner hands it the records.
class CampObjectPacks : public BasePage {
  COMPONENT(CampObjectPacks, BasePage);

 public:
  static constexpr char ObjectAssetBundlePath[] = "in_game/camp/objects/prefab/";

  /// The records by code, which tell the furniture from the floors and wallpapers.
  using Find = std::function<Shared<CampObjectData>(const std::string&)>;
  void Setup(Find find) { m_find = std::move(find); }

  /// Template `prefabName` of pack `assetName`, named after it; none when missing.
  static Ref<GameObject> LoadObjectData(IAssetsBinder& binder, const std::string& assetName,
                                        const std::string& prefabName);
  static Ref<GameObject> LoadObjectData(IAssetsBinder& binder, const CampObjectData& objectData);
  /// A term-mark view of the object keeps the binder, to load the marks with.
  static Ref<CampObject> LoadCampObject(const Shared<IAssetsBinder>& binder, const std::string& prefabName);
  static Ref<CampWallData> LoadWallData(IAssetsBinder& binder, const CampObjectData& objectData);
  static Ref<CampFloorData> LoadFloorData(IAssetsBinder& binder, const CampObjectData& objectData);
  /// The template of an area's floor: the floor's file and the area's size.
  static std::string FloorPieceName(const std::string& floorCode, int sizeType);

  /// Loads the pack into a new binder that the scene keeps under the pack's name, and hands that on.
  void LoadAssetBundle(const std::string& prefabName, Action<Shared<IAssetsBinder>> bin);
  /// The same as a task, which ends once the binder is kept, and not at all when the pack cannot come.
  Task KeepAssetBundle(std::string prefabName);
  /// The pack's binder: at once when the scene keeps it, else once it is loaded.
  void WithBinder(const std::string& prefabName, Action<Shared<IAssetsBinder>> use);
  /// Icon `iconName` of pack `prefabName`, which is loaded first unless the scene keeps it; none when the pack has
  /// no such icon.
  void LoadIconTexture(const std::string& prefabName, const std::string& iconName, Action<Shared<Texture>> res);
  /// Copies the pictures of the furniture of these held packs, term marks too, onto the room's atlas, and has their
  /// templates draw from it.
  void ShareObjectPictures(const std::vector<std::string>& packs);
  /// None until pictures were shared.
  const Shared<engine::SpriteAtlas>& Atlas() const { return m_ObjectAtlas; }

  /// The area's floor as the stored room has it: the floor's piece for the area's size, as the area's new floor.
  Task CreateFloorData(Ref<CampArea> area, std::string floorCode);
  /// The area's wallpaper as the stored room has it; nothing for an empty name.
  Task CreateWall(Ref<CampArea> area, std::string wallName);

 private:
  Find m_find;
  Shared<engine::SpriteAtlas> m_ObjectAtlas;
};

}  // namespace tunora
