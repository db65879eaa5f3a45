/*
 * Checks that the picture in the command bar follows the icon texture set on the wallpaper in
 * hand. The menu gets the wallpaper through a callback given at Initialize, and the icon is
 * changed after that, before each opening.
 */
#include "screens/room/world/field/camp_wall_data.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class CampWallpaperInHandTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampWallpaperInHand"));
  Ref<CampMainMenu> m_menu = m_root->GetComponentInChildren<CampMainMenu>();
  Ref<RawImage> m_shown = m_root->FindDeep("NewImage")->GetComponent<RawImage>();
};

TEST_F(CampWallpaperInHandTest, TheCommandBarShowsTheIconThatTheWallpaperInHandIsGiven) {
  const Ref<CampWallData> wallpaper = GameObject::Create("Stripes", m_root)->AddComponent<CampWallData>();
  const auto bought = MakeShared<Texture>(Bitmap(2, 2));
  const auto owned = MakeShared<Texture>(Bitmap(4, 4));
  wallpaper->Initialize(bought, nullptr);
  CampMainMenu::Objects objects;
  // No object is in hand, so the wallpaper is the one thing here whose icon the bar can show.
  objects.current = [] { return Ref<CampObject>(); };
  objects.currentWall = [wallpaper] { return wallpaper; };
  m_menu->Initialize(std::move(objects), {}, {}, {});

  // The wallpaper starts out with bought, so owned goes first: a menu that kept the first texture
  // it saw would fail one of the two passes.
  for (const Shared<Texture>& icon : {owned, bought}) {
    wallpaper->SetIconTexture(icon);
    m_menu->SwitchObjectControlMenu(CampObjectControlMenu::COMMAND_WALL_CHANGE_STEP_1);
    EXPECT_EQ(m_shown->Texture(), icon);
    m_menu->SwitchObjectControlMenu(CampObjectControlMenu::COMMAND_WALL_CHANGE_STEP_1);  // and put away again
  }
}

}  // namespace
}  // namespace tunora
