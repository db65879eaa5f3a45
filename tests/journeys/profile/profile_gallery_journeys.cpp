/*
 * Loads the asset packs of one card and runs its profile background through a fade in, a fade out
 * and the change to the awakened picture. The scene component owns the coroutines: it preloads the
 * packs and runs the background's own task, while the journey moves time on and looks at the
 * picture. The order counts, as Setup comes after the packs are in, and the later steps reuse the
 * same background object.
 */
#include "engine/graphics/raw_image.h"
#include "proxies/root/root_proxy.h"
#include "records/card/card_master_collector.h"
#include "records/card/card_master_dto.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/player/profile/profile_bg.h"
#include "server/master/master_proxy.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the card background of a profile, which no profile screen places, loaded from the packs that the card
/// collector names.
class ProfileGallery : public UISceneBase {
  COMPONENT(ProfileGallery, UISceneBase);

 public:
  // The search includes inactive objects, so the background is found even while it is hidden. The
  // result is dereferenced at once, so the scene has to contain one.
  ProfileBg& Bg() { return *GetComponentInChildren<ProfileBg>(Search::IncludeInactive); }
  // Returns only when the preload task has ended, because the player keeps the game running inside
  // the wait.
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }
  TaskHandle Run(Task task) { return StartTask(std::move(task)); }
};

DESCRIBE(ProfileGallery) {}

namespace {

const PlayOptions IN_GALLERY{.firstScene = "ProfileGallery"};

// Takes the first match without a check, so call it only once the picture exists.
float Alpha() { return Sight::FindAll("Bg/Picture").front()->GetComponent<RawImage>()->Color().a; }

JOURNEY(profile_gallery, the_card_background_fades_in_once_its_picture_has_come_and_out_again) {
  Play(IN_GALLERY, [](Player& player) {
    ProfileGallery& scene = *player.WaitFor("ProfileGallery")->GetComponent<ProfileGallery>();
    const Shared<CardMasterDTO> card =
        Root::Get().Proxy().GetProxy<MasterProxy>().FindMaster<CardMasterDTO>("card_4201");
    ASSERT_TRUE(card && card->HasAwakeFileName());
    // The card's packs as the collector names them, which nothing in the game asks for yet: its two pictures',
    // and its character's card and script packs.
    const std::vector<std::string> packs = CardMasterCollector().CollectAssetBundleNames({card});
    EXPECT_THAT(packs, testing::IsSupersetOf({card->AssetBundleNormalName(), card->AssetBundleAwakeName()}));
    EXPECT_EQ(packs.size(), 4);
    scene.Load(player, packs);

    bool isShown = false;
    scene.Bg().Setup(card, false, [&isShown] { isShown = true; });
    EXPECT_TRUE(scene.Bg().IsLoading());
    player.WaitFor("Bg/Picture");
    // Half of the fade's duration leaves the alpha strictly between 0 and 1, and the callback must
    // still be outstanding.
    player.Wait(ProfileBg::FADE_DURATION / 2);
    EXPECT_FALSE(isShown) << "called back before the fade has ended";
    EXPECT_GT(Alpha(), 0.F);
    EXPECT_LT(Alpha(), 1.F);
    player.WaitUntil("the fade", [&] { return isShown; });
    EXPECT_FALSE(scene.Bg().IsLoading());
    EXPECT_FLOAT_EQ(Alpha(), 1.F);
    player.ShotAsItIs("card_background");

    bool isGone = false;
    scene.Bg().FadeOut([&isGone] { isGone = true; });
    player.WaitUntil("the fade out", [&] { return isGone; });
    EXPECT_FLOAT_EQ(Alpha(), 0.F);

    // SetupSync gets no callback here, so the end of its task is what tells that the awakened
    // picture is fully in.
    const TaskHandle awakened = scene.Run(scene.Bg().SetupSync(card, true));
    EXPECT_TRUE(awakened.IsRunning());
    player.WaitUntil("the awakened picture", [&] { return !awakened.IsRunning(); });
    EXPECT_FLOAT_EQ(Alpha(), 1.F);
    player.ShotAsItIs("awakened_background");
  });
}

}  // namespace
}  // namespace tunora::journey
