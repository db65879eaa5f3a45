/*
 * Checks two gacha widgets in a scene of their own: the cross-fade of the page background and the
 * dialog that lists a draw's bonuses. Both journeys first load the packs through the scene,
 * because the pictures and icons are taken from them, then start the widget and follow it by waits
 * and checks. The scene also clones the dialog and reports its closing through a flag that the
 * journey owns.
 */
#include "engine/graphics/image.h"
#include "proxies/gacha/gacha_proxy.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/gacha/gacha_explain.h"
#include "screens/gacha/gacha_widgets.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// Holds the gacha's background cross-fader, which no screen uses yet.
class GachaWidgetsGallery : public UISceneBase {
  COMPONENT(GachaWidgetsGallery, UISceneBase);

 public:
  template <class T>
  T& The() {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
  void Load(Player& player, const PackPaths& packs) {
    // The scene starts the task, which moves on while the player waits, so this returns only when
    // the packs are no longer loading.
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
  /// As the result page does: under the object named "gacha", destroyed when it is closed.
  Ref<GachaGetOmakeDialog> OpenOmake(const std::vector<Shared<GachaOmakeDTO>>& omakes, bool& closed) {
    const auto dialog = Clone(m_omakeDialog, Owner().Find("gacha"));
    // The callback keeps the caller's flag by reference, so the flag must live as long as the
    // dialog can still be closed; the dialog itself is captured by value.
    dialog->Setup(omakes, IconBuilder().Get(), [&closed, dialog] {
      closed = true;
      dialog->Owner().Destroy();
    });
    dialog->Open({}, true);
    return dialog;
  }

 private:
  Ref<GachaGetOmakeDialog> m_omakeDialog;
};

DESCRIBE(GachaWidgetsGallery) { REQUIRED_FIELDS(m_omakeDialog); }

namespace {

const PlayOptions IN_GALLERY{.firstScene = "GachaWidgetsGallery"};

JOURNEY(gacha_widgets_gallery, the_page_background_fades_out_and_in_again_with_the_new_picture) {
  Play(IN_GALLERY, [](Player& player) {
    GachaWidgetsGallery& scene = *player.WaitFor("GachaWidgetsGallery")->GetComponent<GachaWidgetsGallery>();
    scene.Load(player, {"contents/gacha/gacha_0001.orvex3d", "contents/gacha/gacha_0002.orvex3d"});
    const auto first = scene.AssetsBinder()->LoadAsset<Sprite>("contents/gacha/gacha_0001/gacha_bg_0001_1003.png");
    const auto second = scene.AssetsBinder()->LoadAsset<Sprite>("contents/gacha/gacha_0002/gacha_bg_0002_1003.png");
    Image& image = *player.WaitFor("PageBG")->GetComponent<Image>();
    GachaPageBG& background = scene.The<GachaPageBG>();

    background.StartChangeImage(first, 0.5f);
    // Full alpha alone could also be the state before the fade, so the picture is checked with it.
    player.WaitUntil("the first picture in full", [&] { return image.Sprite() == first && image.Alpha() == 1; });
    player.Shot("page_bg_first");

    background.StartChangeImage(second, 0.5f);
    // The 0.5 seconds are for each half. If they covered both, the change of picture would come at
    // 0.25 and the check at 0.3 would find the second one.
    player.Wait(0.3);
    EXPECT_EQ(image.Sprite(), first) << "the old picture fades out first";
    EXPECT_LT(image.Alpha(), 1);
    EXPECT_GT(image.Alpha(), 0);
    player.ShotAsItIs("page_bg_fading");
    player.Wait(0.4);
    EXPECT_EQ(image.Sprite(), second) << "the new one comes in at the half";
    player.WaitUntil("the new picture in full", [&] { return image.Alpha() == 1; });
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    player.ShotAsItIs("page_bg_second");
  });
}

JOURNEY(gacha_widgets_gallery, the_bonus_dialog_lists_what_a_draw_gave_and_closes_for_good) {
  Play(IN_GALLERY, [](Player& player) {
    GachaWidgetsGallery& scene = *player.WaitFor("GachaWidgetsGallery")->GetComponent<GachaWidgetsGallery>();
    IMasterFinder& finder = Proxy<GachaProxy>().MasterFinder();
    std::vector<Shared<GachaOmakeDTO>> omakes;
    for (const auto& [code, quantity] : {std::pair("COSTUME_MEDAL", 1), std::pair("GOLD", 10)}) {
      omakes.push_back(
          MakeShared<GachaOmakeDTO>(MakeShared<GachaOmakeVO>(GachaOmakeVO{"ItemMaster", code, quantity}), finder));
    }
    PackPaths packs;
    // Each bonus names the pack of its own reward, so the list can be built only after the
    // bonuses.
    for (const auto& omake : omakes) packs.push_back(omake->Reward()->AssetName());
    scene.Load(player, packs);
    bool closed = false;
    scene.OpenOmake(omakes, closed);
    player.WaitForText("× 10");
    player.Shot("bonus_dialog");
    EXPECT_TRUE(Player::SeesText("× 1"));
    EXPECT_EQ(Sight::FindAll("GachaGetOmakeDialog/Row").size(), 2u);
    player.Tap("GachaGetOmakeDialog/Ok");
    player.WaitUntil("the dialog to close", [&closed] { return closed; });
    // Two frames let the destruction take effect before the dialog is looked for.
    player.Step(2);
    EXPECT_FALSE(Player::Sees("GachaGetOmakeDialog"));
  });
}

}  // namespace
}  // namespace tunora::journey
