#include "engine/core/task.h"
#include "records/room/room_action_master_dto.h"
#include "scenes/control/scene_base.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_action_cell.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_packs.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "server/load/assets_binder.h"
#include "server/vo/room_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/support/fake_masters.h"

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
        picture->GetTransform().SetLocalPosition(Vec3(0, pack == name ? 768 : 0, 0));
      });
    }
    for (const Placed& object : placed) {
      load(object.file, [this, object](Shared<IAssetsBinder> binder) { Place(binder, object); });
    }
    player.WaitUntil("the packs", [&] { return loading == 0; });
  }

  int Count() const { return m_objects->GetObjectFolder()->ChildCount(); }
  const Ref<CampObjectManager>& Objects() const { return m_objects; }
  /// The object placed from that pack.
  Ref<CampObject> PlacedObject(const std::string& file) const {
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
      for (int y = 0; y < 24; ++y) weights[x * 24 + y] = x + y;
    }
    object->GetCurrentGroup()->SetWeightPos(placed.cell, weights);
  }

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
    EXPECT_EQ(gallery.Count(), static_cast<int>(placed.size()));
    player.Shot("objects");
  });
}

// The debug aid marks a sofa's action cells and builds their steps; the cells of the way it does not face stay off.
JOURNEY(room_object_gallery, the_debug_aid_marks_an_objects_action_cells_and_builds_their_steps) {
  Play({.firstScene = "RoomObjectGallery"}, [](Player& player) {
    auto& gallery = *player.WaitFor("RoomObjectGallery")->GetComponent<RoomObjectGallery>();
    gallery.Show(player, {{"12_222010_00", {12, 12}}}, {{"13_440010_00", "13_440010_00_ll"}});
    const Ref<CampObject> sofa = gallery.PlacedObject("12_222010_00");
    ASSERT_TRUE(sofa);
    FakeMasters masters;
    const std::vector<RoomActionCellMasterVO> rows{{.code = "L1",
                                                    .room_action_master_code = "OBJ_SIT_SOFA",
                                                    .position_y = -1,
                                                    .offset_x = 24,
                                                    .offset_y = 12,
                                                    .weight = 1},
                                                   {.code = "L2", .position_x = -1, .weight = 1},
                                                   {.code = "R1",
                                                    .room_action_master_code = "OBJ_SIT_SOFA",
                                                    .position_x = -1,
                                                    .offset_x = -24,
                                                    .offset_y = 12,
                                                    .weight = 1}};
    for (const RoomActionCellMasterVO& row : rows) {
      masters.Add(row);
      const Ref<GameObject> node = GameObject::Create("ActionCell-" + row.code);
      const Ref<CampObjectActionCell> cell = node->AddComponent<CampObjectActionCell>();
      cell->Initialize(nullptr, nullptr, 0, masters.FindMaster<RoomActionCellMasterDTO>(row.code));
      ASSERT_TRUE(sofa->AddActionCell(cell, row.code.starts_with('R')));
    }
    sofa->CreateDebugActionCell(gallery.GetObject()->Find("ActionCellMarker"), gallery.Objects());

    const Ref<GameObject> normal = sofa->GetActionCellParent(false);
    ASSERT_EQ(normal->ChildCount(), 2);
    // The steps that a row makes are checked with the cells themselves; here every cell has its steps built.
    const auto built = [](const GameObject& node) {
      return node.GetComponent<CampObjectActionCell>()->Controller() != nullptr;
    };
    EXPECT_TRUE(built(normal->Child(0)));
    EXPECT_TRUE(built(normal->Child(1))) << "a cell with neither offset nor motion too, with no steps";
    for (int i = 0; i < 2; ++i) {
      const GameObject& cell = normal->Child(i);
      ASSERT_EQ(cell.ChildCount(), 1) << "one mark";
      EXPECT_TRUE(cell.Child(0).IsActiveSelf());
      EXPECT_EQ(cell.Child(0).GetTransform().LocalPosition(), Vec3(0, 0, 4100));
    }
    EXPECT_EQ(normal->Child(0).GetTransform().LocalPosition(), Vec3(-64, -32, 0)) << "the cell in front";
    const GameObject& reverse = sofa->GetActionCellParent(true)->Child(0);
    EXPECT_FALSE(reverse.IsActiveSelf()) << "the other way's cell is left off";
    EXPECT_TRUE(built(reverse));
    player.Shot("sofa_action_cells");
  });
}

}  // namespace
}  // namespace tunora::journey
