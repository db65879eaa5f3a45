/*
 * Turns pack names into live objects for the room and merges the furniture's pictures into one
 * atlas. A pack name gives both the bundle to load and the folder of the templates in it, and the
 * binder kept under that name is what later calls look up. The static loaders work on a binder
 * they are given, while the callback and task methods first make sure that one is kept. Sharing
 * pictures loads no packs: it skips those that have no binder yet, so they have to be loaded
 * before it is called.
 */
#include "screens/room/world/objects/camp_object_packs.h"

#include "engine/assets/prefab.h"
#include "engine/format/strings.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_sheet.h"
#include "engine/graphics/texture.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

// The bundle lies beside the folder that its assets are addressed by: "chair" gives
// "in_game/camp/objects/prefab/chair.orvex3d", while its template is
// "in_game/camp/objects/prefab/chair/chair.prefab".
std::string PackOf(const std::string& name) {
  return std::string(CampObjectPacks::ObjectAssetBundlePath) + name + ".orvex3d";
}

}  // namespace

DESCRIBE(CampObjectPacks) {}

Ref<GameObject> CampObjectPacks::LoadObjectData(IAssetsBinder& binder, const std::string& assetName,
                                                const std::string& prefabName) {
  const auto prefab =
      binder.LoadAsset<Prefab>(fmt::format("{}{}/{}.prefab", ObjectAssetBundlePath, assetName, prefabName));
  if (!prefab) return nullptr;
  Ref<GameObject> instance = engine::Instantiate(prefab);
  instance->SetName(prefabName);
  return instance;
}

Ref<GameObject> CampObjectPacks::LoadObjectData(IAssetsBinder& binder, const CampObjectData& objectData) {
  return LoadObjectData(binder, objectData.Master().file_name(), objectData.Master().file_name());
}

// An instance without a CampObject is destroyed here, since the caller gets only the null result
// and could not remove it.
Ref<CampObject> CampObjectPacks::LoadCampObject(const Shared<IAssetsBinder>& binder, const std::string& prefabName) {
  if (!binder) return nullptr;
  const Ref<GameObject> instance = LoadObjectData(*binder, prefabName, prefabName);
  if (!instance) return nullptr;
  if (const auto countDown = instance->GetComponent<CampObjectCountDown>()) countDown->SetAssetBinder(binder);
  const auto object = instance->GetComponent<CampObject>();
  if (!object) instance->Destroy();
  return object;
}

Ref<CampWallData> CampObjectPacks::LoadWallData(IAssetsBinder& binder, const CampObjectData& objectData) {
  const Ref<GameObject> instance = LoadObjectData(binder, objectData);
  if (!instance) return nullptr;
  const auto wall = instance->GetComponent<CampWallData>();
  if (!wall) instance->Destroy();
  return wall;
}

Ref<CampFloorData> CampObjectPacks::LoadFloorData(IAssetsBinder& binder, const CampObjectData& objectData) {
  const Ref<GameObject> instance = LoadObjectData(binder, objectData);
  return instance ? instance->GetComponent<CampFloorData>() : nullptr;
}

// Drops a leading "room_" and adds the suffix for the size: "room_grass" with size 1 gives
// "grass_m". A size outside 0 to 3 adds no suffix, so the name ends in the underscore.
std::string CampObjectPacks::FloorPieceName(const std::string& floorCode, int sizeType) {
  static constexpr std::array<const char*, 4> SUFFIXES{"s", "m", "l", "ll"};
  const std::string file = floorCode.starts_with("room_") ? floorCode.substr(5) : floorCode;
  return fmt::format("{}_{}", file, sizeType >= 0 && sizeType < 4 ? SUFFIXES[sizeType] : "");
}

void CampObjectPacks::LoadAssetBundle(const std::string& prefabName, Action<Shared<IAssetsBinder>> bin) {
  // Two steps, both bound to this component: the pack is loaded into a new binder, then that
  // binder is registered under the pack's name. The callback gets the binder looked up by name
  // after that, so later lookups are ready when it runs.
  PreloadWithNewBinder({PackOf(prefabName)}, Bind(this, [this, prefabName, bin](Shared<IAssetsBindable> binder) {
                         AddAssetsBinderWait(prefabName, binder, Bind(this, [this, prefabName, bin] {
                                               if (bin) bin(GetAssetsBinder(prefabName));
                                             }));
                       }));
}

Task CampObjectPacks::KeepAssetBundle(std::string prefabName) {
  // On failure the task waits here instead of returning, so the code after the co_await in the
  // floor and wallpaper tasks does not go on without its pack.
  if (!co_await RequestKeptBinder(prefabName, {PackOf(prefabName)})) co_await UntilLedAway{};
}

// The callback may run before this returns, when the binder is kept, or later, after a load.
// Callers must be ready for both.
void CampObjectPacks::WithBinder(const std::string& prefabName, Action<Shared<IAssetsBinder>> use) {
  if (const Shared<IAssetsBinder> binder = GetAssetsBinder(prefabName)) {
    if (use) use(binder);
    return;
  }
  LoadAssetBundle(prefabName, std::move(use));
}

void CampObjectPacks::LoadIconTexture(const std::string& prefabName, const std::string& iconName,
                                      Action<Shared<Texture>> res) {
  // Built before the call and captured by value, because the callback can outlive the arguments.
  const std::string icon = fmt::format("{}{}/{}.png", ObjectAssetBundlePath, prefabName, iconName);
  WithBinder(prefabName, [icon, res = std::move(res)](const Shared<IAssetsBinder>& binder) {
    if (res) res(binder ? binder->LoadAsset<Texture>(icon) : nullptr);
  });
}

void CampObjectPacks::ShareObjectPictures(const std::vector<std::string>& packs) {
  if (!m_ObjectAtlas) m_ObjectAtlas = MakeShared<SpriteAtlas>("room_objects");
  std::vector<Shared<Prefab>> templates;
  std::vector<Shared<Sprite>> pictures;
  for (const std::string& pack : packs) {
    // Records are keyed with the prefix that pack names lack: pack "chair" is looked up as
    // "room_chair".
    const Shared<CampObjectData> data = m_find ? m_find("room_" + pack) : nullptr;
    const Shared<IAssetsBinder> binder = GetAssetsBinder(pack);
    // Floors, wallpapers and backgrounds are large, drawn behind the furniture, and stay as they are.
    if (!data || data->Master().object_type() != RoomObjectType::ROOM_OBJECT || !binder) continue;
    const auto prefab = binder->LoadAsset<Prefab>(fmt::format("{}{}/{}.prefab", ObjectAssetBundlePath, pack, pack));
    if (!prefab) continue;
    templates.push_back(prefab);
    std::ranges::copy(SpriteAtlas::SpritesOf(*prefab->Root()), std::back_inserter(pictures));
    if (const Shared<RoomObjectMasterDTO>& master = data->RoomObjectMasterDto();
        master && master->CurrentRoomObjectTermMaster()) {
      for (const std::string& mark : {master->TermIconLeftFileName(), master->TermIconRightFileName()}) {
        if (const auto sprite = binder->LoadAsset<Sprite>(mark)) pictures.push_back(sprite);
      }
    }
  }
  // All pictures go in before any template is switched over, as the templates can only draw from
  // what the atlas already holds.
  m_ObjectAtlas->Add(pictures);
  for (const Shared<Prefab>& prefab : templates) m_ObjectAtlas->Apply(*prefab->Root());
}

Task CampObjectPacks::CreateFloorData(Ref<CampArea> area, std::string floorCode) {
  const std::string file = floorCode.starts_with("room_") ? floorCode.substr(5) : floorCode;
  if (!GetAssetsBinder(file)) co_await KeepAssetBundle(file);
  // Looked up again, because the binder may have been registered only during the wait above.
  const Shared<IAssetsBinder> binder = GetAssetsBinder(file);
  if (!binder || !area) co_return;
  if (const Ref<GameObject> floor = LoadObjectData(*binder, file, FloorPieceName(floorCode, area->SizeType())))
    area->SetNewFloor(floor, false);
}

// Unlike the floor's code, the name is used unchanged as both pack and template, so no "room_"
// prefix is removed and the area's size plays no part.
Task CampObjectPacks::CreateWall(Ref<CampArea> area, std::string wallName) {
  if (wallName.empty()) co_return;
  if (!GetAssetsBinder(wallName)) co_await KeepAssetBundle(wallName);
  const Shared<IAssetsBinder> binder = GetAssetsBinder(wallName);
  if (!binder || !area) co_return;
  if (const Ref<GameObject> instance = LoadObjectData(*binder, wallName, wallName)) {
    if (const auto wall = instance->GetComponent<CampWallData>()) {
      area->SetNewWall(wall, false);
    } else {
      instance->Destroy();
    }
  }
}

}  // namespace tunora
