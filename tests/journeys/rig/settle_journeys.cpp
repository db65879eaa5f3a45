#include "engine/animation/tweens.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/rendering.h"
#include "engine/widgets/scroll_view.h"
#include "local_server/local_server.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_page_base.h"
#include "presentation/model/live2d_page.h"
#include "proxies/root/root_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/lists/drumlist_scroll.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "screens/song_select/list/list_view_script.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

template <class T>
Shared<T> Master(const std::string& code) {
  return Proxy<MasterProxy>().FindMaster<T>(code);
}

/// Sets the object on its way once the next frame has begun.
Task MoveInTheNextFrame(Ref<GameObject> object) {
  co_await NextFrame{};
  Tweens::Move(object->GetTransform(), {100, 0, 0}, 0.5f);
}

}  // namespace

// The screen stands still once what moves on a way that ends has arrived; what moves without end holds nothing up,
// and a wait that runs out names what is still on its way.
JOURNEY(rig, the_screen_stands_still_once_its_tweens_have_ended_but_not_for_an_endless_one) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.Settle();
    const Ref<GameObject> mover = GameObject::Create("Mover");

    Tweens::Move(mover->GetTransform(), {100, 0, 0}, 1);
    double start = Time::Real();
    player.Settle();
    EXPECT_GE(Time::Real() - start, 1 - 1e-6) << "not before the way's end";
    EXPECT_LT(Time::Real() - start, 1.2) << "and soon after it";
    EXPECT_EQ(mover->GetTransform().LocalPosition(), Vec3(100, 0, 0));

    const Tween pulse = Tweens::Scale(mover->GetTransform(), 2.f, 0.5f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    start = Time::Real();
    player.Settle();
    EXPECT_LE(Time::Real() - start, 1.0 / FrameLoop::TargetRate() + 1e-6)
        << "an endless pulse looks the same at any moment: only the frame that shows so is waited for";
    pulse.Kill();

    Tweens::MoveX(mover->GetTransform(), 0, 5);
    EXPECT_THAT([&] { player.Settle(0.5); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a tween at " + mover->Path())));
  });
}

// A shot is of the screen at rest: what moves on a way that ends has arrived before the picture is taken.
JOURNEY(rig, a_shot_waits_for_the_screen_to_stand_still) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    const Ref<GameObject> mover = GameObject::Create("Mover");
    Tweens::Move(mover->GetTransform(), {100, 0, 0}, 1);
    player.Shot("after_a_move");
    EXPECT_EQ(mover->GetTransform().LocalPosition(), Vec3(100, 0, 0)) << "the shot was taken on the way";
  });
}

// What a frame sets off may begin to move only in the next one: the screen does not stand still before it has, and
// what then moves has arrived.
JOURNEY(rig, the_screen_stands_still_once_a_motion_that_begins_a_frame_later_has_ended) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.Settle();
    const Ref<GameObject> mover = GameObject::Create("Mover");
    StartGlobalTask(MoveInTheNextFrame(mover));
    player.Settle();
    EXPECT_EQ(mover->GetTransform().LocalPosition(), Vec3(100, 0, 0)) << "the way had not begun";
  });
}

// A question stands over every layer, and the loading view or a fade that has covered the screen, held under it until
// the player answers, stands still to the eye: the screen stands still once the question has opened, though not while
// the fade under it is on its way.
JOURNEY(rig, the_screen_stands_still_under_a_question_over_a_held_cover_but_not_while_a_fade_moves) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    player.WaitForScene("SceneGallery");
    player.Settle();
    const LoadingViewHold hold = Root::Get().HoldLoadingView();
    EXPECT_THAT([&] { player.Settle(0.5); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the loading view is still")));

    DialogBuilder::OpenOkDialog("Not now", "The courts are closed.");
    player.Settle(5);
    EXPECT_TRUE(Player::CanTap("SystemDialog/Ok"));

    Root::Get().SceneController()->Fade()->StartAlphaFade(Color::BLACK, Fade::TYPE::OUT, 1);
    EXPECT_THAT([&] { player.Settle(0.5); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the fade is still")));
    player.Settle(1);
  });
}

// A flicked list is photographed once it has glided to rest.
JOURNEY(rig, the_screen_stands_still_once_a_flicked_list_rests) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.Tap("Tab2");
    player.Settle();
    const Ref<ScrollView> songs = player.WaitFor("Songs")->GetComponent<ScrollView>();
    player.Drag("Song4/Choose", {0, 200}, 0.1);
    player.Settle();
    const Vec2 rest = songs->Content()->AnchoredPosition();
    player.Step(10);
    EXPECT_EQ(songs->Content()->AnchoredPosition(), rest) << "the list had not come to rest";
  });
}

// A pack asked for has been opened, and an asset asked of a binder has come. A download shows its own progress.
JOURNEY(rig, the_screen_stands_still_once_what_was_loaded_has_come) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    player.WaitForScene("SceneGallery");
    const std::string pack = "out_game/tips.orvex3d";
    bool isDownloaded = false;
    Root::Get().Download({pack}, [&] { isDownloaded = true; }, {}, false);
    player.WaitUntil("the download", [&] { return isDownloaded; });
    player.Settle();
    const auto binder = MakeShared<AssetsBinder>(GameObject::Create("Holder"), "settle");
    bool isOpen = false;
    Root::Get().Preload({pack}, binder, [&] { isOpen = true; });
    player.Settle();
    EXPECT_TRUE(isOpen) << "the pack was still on its way";

    const std::vector<std::string> assets = binder->GetAssetNames(pack);
    ASSERT_FALSE(assets.empty());
    bool hasCome = false;
    binder->LoadAssetAsync<Asset>(assets.front(), [&](const Shared<Asset>&) { hasCome = true; });
    player.Settle();
    EXPECT_TRUE(hasCome) << "the asset was still on its way";
    binder->Release();
  });
}

// A figure is photographed once it has appeared whole, not while it waits out of sight or fades in.
JOURNEY(rig, the_screen_stands_still_once_a_figure_has_appeared) {
  Play({.firstScene = "ModelGallery"}, [](Player& player) {
    player.WaitForScene("ModelGallery");
    player.Settle();
    // The hair, in the middle near the top, is blue before the pale backdrop.
    const auto redAtHair = [] {
      const Bitmap frame = Rendering::Capture();
      return frame.Pixels()[150 * frame.Width() + frame.Width() / 2].r;
    };
    const int backdrop = redAtHair();
    const Ref<Live2dPage> page = Scene::FindComponent<Live2dPage>();
    page->Setup(Master<CharacterMasterDTO>("chara_0101"), Master<CostumeMasterDTO>("costume_0101_01"),
                {Master<VoiceMasterDTO>("cv_26_0101_0001")});
    page->InScene(false);
    player.Settle();
    EXPECT_LT(redAtHair(), backdrop - 60) << "the figure had not appeared";
  });
}

// A figure that a page asks its scene for as something else arrives, as a dialog asks for its figure once it has
// opened, is photographed once the scene, which takes the order up a frame later, has built it and the page shows it.
JOURNEY(rig, the_screen_stands_still_once_the_scene_has_built_the_figure_that_its_page_asked_for) {
  Play({.firstScene = "ChibiGallery"}, [](Player& player) {
    player.WaitForScene("ChibiGallery");
    player.Settle();
    const Ref<ChibiCharaPageBase> page = Scene::FindComponent<ChibiCharaPageBase>();
    page->PrepareChibi("chara_0101", 2, "EventSpecialCharacterDetail", {"IDLE"}, {}, "M_H4001_00_00_L_loop");
    Tweens::Move(GameObject::Create("Opening")->GetTransform(), {100, 0, 0}, 0.2f).OnComplete([page] {
      page->CreateChibi(Master<CharacterMasterDTO>("chara_0101"),
                        Master<CostumeMasterDTO>("costume_38_0101_0003")->CostumeDetailMaster());
    });
    player.Settle();
    EXPECT_TRUE(page->GetComponentInChildren<ChibiCharaBase>()) << "the figure was still on its way";
  });
}

// The song list is photographed once its category button is offered, as its cover shows a frame after the background
// and the figure have come.
JOURNEY(rig, the_screen_stands_still_once_the_song_list_offers_its_categories) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Settle();
    EXPECT_FALSE(Player::Sees("TermCover")) << "the categories were still shut";
  });
}

// The song wheel is photographed once it has come to rest on a row, whether a slow drag leaves it to snap there or a
// flick sets it coasting first.
JOURNEY(rig, the_screen_stands_still_once_the_song_wheel_rests_on_a_row) {
  Play([](Player& player) {
    ReachSongList(player);
    player.Settle();
    const Ref<ListViewScript> wheel = Scene::FindComponent<ListViewScript>();
    for (const auto& [distance, seconds] : {std::pair{90.f, 1.0}, {200.f, 0.1}}) {
      player.Drag("SongList", {0, distance}, seconds);
      player.Settle();
      EXPECT_TRUE(wheel->IsAtRest()) << "the wheel still moved after a drag of " << distance << " in " << seconds
                                     << " s";
    }
  });
}

// A drum is photographed once it has placed its first row at its centre, which it does once its layout has come, with
// nothing on its way until then.
JOURNEY(rig, the_screen_stands_still_once_a_drum_has_centred_its_first_row) {
  Play({.firstScene = "WidgetGallery"}, [](Player& player) {
    player.WaitForText("Page 1");
    player.Settle();
    EXPECT_EQ(Scene::FindComponent<DrumlistScroll>()->GetValue(), 3)
        << "the drum had not yet placed the gallery's fourth row";
  });
}

// A result page is photographed once it has counted its rewards and waits for a tap.
JOURNEY(rig, the_screen_stands_still_once_a_result_page_has_counted) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    player.WaitForScene("Unavailable");
    EnterSong(player);
    FinishSong(player);
    player.WaitForScene("Result");
    player.WaitFor("TapNext");
    TapResultPage(player);
    player.WaitUntilGone("TapNext");
    player.Settle();
    EXPECT_TRUE(Player::Sees("TapNext")) << "the rewards were still counting";
  });
}

}  // namespace tunora::journey
