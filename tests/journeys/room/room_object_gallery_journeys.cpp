/*
 * Loads each listed pack, builds a room object or a picture from it, and checks that as many
 * objects stand in the folder as were asked for. The journey starts in a scene of its own and
 * hands the gallery two lists, which Show turns into pack loads whose callbacks do the placing.
 * Show returns only after its count of open loads is back at zero, so the count check and the
 * screenshot have to follow it.
 */
#include "engine/core/task.h"
#include "scenes/control/scene_base.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_packs.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "server/load/assets_binder.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Every sample object from its own pack, on a background, a pedestal and a floor, as a room without a grid would
/// place them: the room itself comes with its scene.
class RoomObjectGallery : public SceneBase {
  COMPONENT(RoomObjectGallery, SceneBase);

 public:
  struct Placed {
    std::string file;
    Vec2 cell;
    bool mirrored = false;
  };

  void Show(Player& player, const std::vector<Placed>& placed,
            const std::vector<std::pair<std::string, std::string>>& pictures) {
    int loading = 0;
    const auto load = [&](const std::string& file, Action<Shared<IAssetsBinder>> then) {
      // Counted before the request, so the balance holds even if the callback runs at once. The
      // callback lowers the count only after `then` has run, so zero means placed as well as
      // loaded.
      ++loading;
      m_objects->Packs()->LoadAssetBundle(file, [&loading, then](Shared<IAssetsBinder> binder) {
        then(std::move(binder));
        --loading;
      });
    };
    // The floor stands at its area's reference cell, the background and the pedestal at the grid's middle.
    for (const auto& [pack, name] : pictures) {
      load(pack, [this, pack, name](Shared<IAssetsBinder> binder) {
        const Ref<GameObject> picture = CampObjectPacks::LoadObjectData(*binder, pack, name);
        picture->SetParent(GetObject());
        // A picture named like its pack is raised by 768; one with another name, such as
        // 13_440010_00_ll from 13_440010_00, stays at height 0.
        picture->GetTransform().SetLocalPosition(Vec3(0, pack == name ? 768 : 0, 0));
      });
    }
    for (const Placed& object : placed) {
      load(object.file, [this, object](Shared<IAssetsBinder> binder) { Place(binder, object); });
    }
    // The callbacks hold `loading` by reference, so this wait also keeps that local alive until
    // the last of them has used it.
    player.WaitUntil("the packs", [&] { return loading == 0; });
  }

  int Count() const { return m_objects->GetObjectFolder()->ChildCount(); }
  /// The object placed from that pack.
  Ref<CampObject> PlacedObject(const std::string& file) const {
    // Matches on the child's name: the first match wins if a pack was placed twice, and an unknown
    // name gives nullptr.
    for (const Ref<GameObject>& child : m_objects->GetObjectFolder()->Children()) {
      if (child->Name() == file) return child->GetComponent<CampObject>();
    }
    return nullptr;
  }

 private:
  void Place(const Shared<IAssetsBinder>& binder, const Placed& placed) {
    const Ref<CampObject> object = CampObjectPacks::LoadCampObject(binder, placed.file);
    object->Owner().SetParent(m_objects->GetObjectFolder());
    object->GetTransform().SetWorldPosition(CampFieldManager::CellPosition(placed.cell) + Vec3(0, 0, -4000));
    if (placed.mirrored) object->Rotate(true);
    // The grid's weight of a cell grows with its distance from the front.
    std::vector<int> weights(24 * 24);
    for (int x = 0; x < 24; ++x) {
      // One row of 24 for each x: cell (20, 4) is entry 20 * 24 + 4 = 484 and weighs 24.
      for (int y = 0; y < 24; ++y) weights[x * 24 + y] = x + y;
    }
    object->GetCurrentGroup()->SetWeightPos(placed.cell, weights);
  }

  // Used without a null check throughout, so it has to be set before Show or Count is called.
  Ref<CampObjectManager> m_objects;
};

DESCRIBE(RoomObjectGallery) { REQUIRED_FIELDS(m_objects); }

namespace {

JOURNEY(room_object_gallery, every_sample_object_stands_in_a_room_from_its_own_pack) {
  Play({.firstScene = "RoomObjectGallery"}, [](Player& player) {
    auto& gallery = *player.WaitFor("RoomObjectGallery")->GetComponent<RoomObjectGallery>();
    const std::vector<RoomObjectGallery::Placed> placed{
        {"11_120010_00", {20, 4}},       {"11_120020_00", {20, 9}},  {"12_221010_00", {20, 14}},
        {"11_100010_00", {17, 4}},       {"11_111010_00", {15, 4}},  {"11_111020_00", {15, 7}},
        {"11_112030_00", {17, 10}},      {"12_222010_00", {14, 11}}, {"11_100020_00", {12, 16}},
        {"12_220010_00", {11, 5}},       {"12_220020_00", {9, 5}},   {"12_222020_00", {6, 6}},
        {"12_331010_00", {8, 12}, true}, {"12_332010_00", {4, 18}},  {"11_111100_00", {10, 19}},
        {"12_222030_00", {5, 11}},       {"12_330010_00", {6, 24}},  {"12_330020_00", {12, 24}},
        {"12_222040_00", {2, 14}},       {"12_222050_00", {14, 1}},  {"12_332020_00", {9, 1}}};
    gallery.Show(
        player, placed,
        {{"13_470020_00", "13_470020_00"}, {"13_460010_00", "13_460010_00"}, {"13_440010_00", "13_440010_00_ll"}});
    // The pictures hang on the gallery's own object, not in the object folder, so they don't add
    // to this count.
    EXPECT_EQ(gallery.Count(), static_cast<int>(placed.size()));
    player.Shot("objects");
  });
}

}  // namespace
}  // namespace tunora::journey
