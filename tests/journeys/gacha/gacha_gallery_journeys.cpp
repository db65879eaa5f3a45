/*
 * Changes the gacha page's background picture twice and checks the fade between the two. The scene
 * class loads packs and looks up its components, and the journey drives both. The packs must be in
 * before the sprites are loaded from them, and the sprites before the first change.
 */
#include "engine/graphics/image.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/gacha/gacha_widgets.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the gacha's background cross-fader, which no screen uses yet.
class GachaGallery : public UISceneBase {
  COMPONENT(GachaGallery, UISceneBase);

 public:
  template <class T>
  T& The() {
    // The component must exist somewhere below this object, as the result is dereferenced at once;
    // its object may be switched off.
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
};

DESCRIBE(GachaGallery) {}

namespace {

const PlayOptions IN_GALLERY{.firstScene = "GachaGallery"};

JOURNEY(gacha_gallery, the_page_background_fades_out_and_in_again_with_the_new_picture) {
  Play(IN_GALLERY, [](Player& player) {
    GachaGallery& scene = *player.WaitFor("GachaGallery")->GetComponent<GachaGallery>();
    scene.Load(player, {"contents/gacha/gacha_0001.orvex3d", "contents/gacha/gacha_0002.orvex3d"});
    const auto first = scene.AssetsBinder()->LoadAsset<Sprite>("contents/gacha/gacha_0001/gacha_bg_0001_1003.png");
    const auto second = scene.AssetsBinder()->LoadAsset<Sprite>("contents/gacha/gacha_0002/gacha_bg_0002_1003.png");
    Image& image = *player.WaitFor("PageBG")->GetComponent<Image>();
    GachaPageBG& background = scene.The<GachaPageBG>();

    background.StartChangeImage(first, 0.5f);
    player.Wait(1.2);
    EXPECT_EQ(image.Sprite(), first);
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    player.Shot("page_bg_first");

    background.StartChangeImage(second, 0.5f);
    // Each half takes the 0.5 passed in: at 0.3 the first picture is still fading out, at 0.7 the
    // second is coming in, and by 1.3 the whole change of 1.0 is over.
    player.Wait(0.3);
    EXPECT_EQ(image.Sprite(), first) << "the old picture fades out first";
    EXPECT_LT(image.Alpha(), 1);
    EXPECT_GT(image.Alpha(), 0);
    player.Shot("page_bg_fading");
    player.Wait(0.4);
    EXPECT_EQ(image.Sprite(), second) << "the new one comes in at the half";
    player.Wait(0.6);
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    player.Shot("page_bg_second");
  });
}

}  // namespace
}  // namespace tunora::journey
