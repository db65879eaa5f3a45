/*
 * Plays through what menu scenes share: the header, the back image, the menu, pages, banners, tips
 * and guides. One small scene stands in for every scene name, so a journey can move between names
 * such as Story and ItemBox while each shows the same layout. Most journeys enter that scene, act
 * through the player or call the scene directly, and wait for a text, a scene name or a task's
 * end. Where something must not happen, they let time pass and then check that the screen still
 * works.
 */
#include "engine/assets/prefab.h"
#include "engine/device/recording_device.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "proxies/user/user_proxy.h"
#include "records/home/banner_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/root/root.h"
#include "scenes/tips/guide.h"
#include "scenes/tips/tips_list.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/ui_scene/ui_scene_navigation.h"
#include "server/master/master_proxy.h"
#include "server/vo/home_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

using local::LocalServer;
using testing::HasSubstr;

/// The least that a menu scene is, under any name.
class MenuGallery : public UISceneBase {
  COMPONENT(MenuGallery, UISceneBase);

 public:
  Shared<UserDTO> User() { return GetProxy<UserProxy>().LoginInfo()->User(); }
  // Counts the taps that get through to the layout's Greet control, which is how journeys tell
  // whether the screen is free or covered.
  void OnGreet() { ++greetings; }

  int greetings = 0;

 private:
  void SceneIn() override {
    Super::SceneIn();
    ShowBg();
    ShowHeader("Present Box", Bind(this, [this] { FadeOutAndReturnScene(false); }));
  }
};

DESCRIBE(MenuGallery) { ACTIONS(OnGreet); }

const PlayOptions IN_GALLERY{.firstScene = "MenuGallery"};

// Finds the scene that is shown now. Ask again after a change of scene, since a reference from
// before may belong to a scene that was unloaded.
MenuGallery& Gallery(Player& player) { return *player.WaitFor("MenuGallery")->GetComponent<MenuGallery>(); }

MenuGallery& EnterGallery(Player& player) {
  player.WaitFor("MenuButton");
  // From here on each scene name resolves to the gallery's layout, while the name itself stays
  // what was asked for. That is why waiting for "Story" or "Title" still tells the scenes apart.
  SceneControlManager::SetSceneFileResolver([](const std::string&) { return "MenuGallery"; });
  return Gallery(player);
}

void RunToEnd(Player& player, const TaskHandle& task) {
  player.WaitUntil("the task's end", [&] { return !task.IsRunning(); });
}

// Follows the action points through three states: below the maximum, where they recover with time,
// above it, and for a rank that has no maximum.
JOURNEY(menu_scene, the_header_shows_the_player_and_counts_action_points_up) {
  Play(IN_GALLERY, [](Player& player) {
    MenuGallery& scene = EnterGallery(player);
    // The account is changed on the server alone, so the client knows nothing of it until it asks
    // for the update below.
    player.OnServer([](LocalServer& server) {
      server.WithPlayer([](local::Player& account) {
        auto& user = account.State<local::UserState>();
        user.rank = 12;
        user.rankExp = 700;
        user.freeGems = 12345;
        user.growthPoints = 4200;
        user.actionPoints = 59;
        // Recovery starts counting now, so the step from 59 to 60 takes up to one whole recovery
        // time, which is also the limit given to the wait for "60/61".
        user.actionPointsAt = account.world.now;
      });
    });
    const auto updated = scene.GetProxy<UserProxy>().RequsetUpdateUser();
    player.WaitUntil("the user's update", [&] { return updated.IsDone(); });
    scene.UpdateHeader();
    player.WaitForText("59/61");
    EXPECT_EQ(player.TextOf("RankValue"), "12");
    EXPECT_EQ(player.TextOf("Gems"), "12,345");
    player.Settle();
    const std::string countdown = player.TextOf("ApRemain");
    player.ShotAsItIs("header");
    player.Wait(2);
    EXPECT_NE(player.TextOf("ApRemain"), countdown);

    const int recoveryTime = scene.RootProxy()->SystemConfig()->ActionPointRecoveryTime();
    player.WaitForText("60/61", recoveryTime);
    EXPECT_EQ(scene.User()->CurrentActionPoint(), 60);

    // The maximum is 61 here, so 70 lies above it: the header shows the points as full and nothing
    // is cut off.
    scene.User()->UpdateActionPoint(70, 0);
    scene.UpdateHeader();
    EXPECT_TRUE(player.Sees("ApFull"));
    EXPECT_THAT(player.TextOf("ApValue"), HasSubstr("70"));
    EXPECT_EQ(scene.User()->CurrentActionPoint(), 70) << "points over the maximum stay";

    const auto unranked = MakeShared<UserDTO>();
    // The rank is changed on a copy, so the scene's own user keeps rank 12.
    const auto vo = scene.User()->CloneVO();
    vo->rank = 5000;
    unranked->SetVO(vo, scene.GetProxy<MasterProxy>());
    unranked->UpdateActionPoint(7, 100);
    scene.Header()->UpdateUser(unranked, recoveryTime);
    // Two ticks of the countdown, which leave the points of a rank without a maximum as they are.
    player.Wait(2);
    EXPECT_EQ(player.TextOf("ApValue"), "7");
    EXPECT_EQ(unranked->CurrentActionPoint(), 7);
  });
}

JOURNEY(menu_scene, the_header_and_the_back_image_change_their_looks) {
  Play({.firstScene = "MenuGallery", .width = 1024, .height = 768}, [](Player& player) {
    MenuGallery& scene = EnterGallery(player);
    const auto back = scene.BgImage();
    bool hasSlid = false;
    // The last callback reports the end of the slide. It writes to a local variable, which has to
    // live until the wait below is over.
    scene.Header()->SetLayoutPatternD("Shop", true, [] {}, [&] { hasSlid = true; });
    back->CreateShopMenu(scene.AssetsBinder()->LoadAsset<Prefab>(UIBackImage::ShopMenuBgPrefabName));
    back->ShopBgIn();
    player.WaitUntil("the header to slide", [&] { return hasSlid; });
    player.Settle();
    EXPECT_TRUE(player.Sees("Solbrite"));
    player.ShotAsItIs("shop_header");

    // Both backs are sent out before the layout changes to home, and the journey waits until the
    // menu's back is gone, so nothing of the shop remains in the second screenshot.
    back->ShopBgOut();
    back->CardMenuBgOut();
    player.WaitUntilGone("MenuBack");
    scene.Header()->SetLayoutHome();
    scene.UpdateHeader();
    scene.Header()->DispShopLabel(true, true);
    player.Step(2);
    EXPECT_TRUE(player.Sees("HomeStatus/Sale"));
    EXPECT_FALSE(player.Sees("Bonus") || player.Sees("BackButton"));
    player.ShotAsItIs("narrow_home_header");
  });
}

JOURNEY(menu_scene, the_menu_calls_jumps_and_confirms) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    // Switched on first, so that the checks can tell that the menu turns it off while open and
    // puts it back once it is gone.
    Input::SetMultiTouchEnabled(true);
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Support");
    EXPECT_FALSE(Input::MultiTouchEnabled());
    player.Tap("ConfirmSupport/Ok");
    player.WaitUntilGone("ConfirmSupport");
    // The recording device keeps the addresses it is asked to open, so the journey can count them:
    // confirming once must open exactly one.
    EXPECT_EQ(dynamic_cast<RecordingDevice&>(Device::Current()).openedUrls.size(), 1u);
    player.Shot("menu");
    player.PressBack();
    player.WaitUntilGone("MenuManager");
    EXPECT_TRUE(Input::MultiTouchEnabled());

    player.Tap("MenuButton");
    player.Tap("MenuDialog/Story");
    player.WaitForScene("Story");
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Story");
    // Time for the change to the scene already shown, which must not come.
    player.Wait(1);
    player.Tap("MenuDialog/ItemBox");  // the menu is still there
    player.WaitForScene("ItemBox");
    player.PressBack();
    player.WaitForScene("Story");
    // Three scene changes have passed by now, and the button must still be there once, neither
    // lost nor doubled.
    EXPECT_EQ(Sight::FindAll("MenuButton").size(), 1u);

    player.Tap("MenuButton");
    player.Tap("BackToTitle");
    player.Tap("ConfirmTitle/Ok");
    player.WaitForScene("Title");
  });
}

/// What opens over a menu scene with the loading view up until it stands.
struct Opener {
  const char* name;
  // A plain function pointer, so the functions in the table cannot capture anything and are given
  // the player and the scene instead.
  void (*open)(Player& player, MenuGallery& scene);
  /// The page that opens, and its dialog.
  const char* page;
  // Seeing the dialog is what counts as the page standing, whereas the page's own name is used to
  // look for anything left behind.
  const char* dialog;
};

const Opener OPENERS[] = {
    {"the menu", [](Player& player, MenuGallery&) { player.Tap("MenuButton"); }, "MenuManager", "MenuDialog"},
    {"a notice",
     [](Player&, MenuGallery& scene) {
       // The parameter has to name an announcement; one that names none, such as "soon", only logs
       // an error and opens nothing.
       DispNoticeByBanner(scene, MakeShared<BannerDTO>(MakeShared<BannerVO>(BannerVO{.link_param = "1"})));
     },
     "WebViewManager", "WebViewDialog"},
    {"the game settings from the menu",
     [](Player& player, MenuGallery&) {
       // The settings open on top of the menu, so closing them can leave the menu still to be
       // closed.
       player.Tap("MenuButton");
       player.Tap("MenuDialog/GameSetting");
     },
     "GameSettingManager", "GameSettingManager/Dialog"},
};

/// The header's buttons still work while it slides away towards another scene, so the scene can go, or wait in the
/// cache, at any moment of an opening: while the menu's marks are asked for, while a page loads, and while it grows
/// open. The loading view that the opening puts up goes with the scene each time, and the scene comes back usable.
JOURNEY(menu_scene, a_scene_left_while_a_page_opens_over_it_takes_the_loading_view_with_it) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    for (const Opener& opener : OPENERS) {
      // Both conditions are needed: the dialog may already be seen while the loading view still
      // covers it.
      const auto stands = [&opener] { return Player::Sees(opener.dialog) && !Root::Get().IsLoadingViewShowing(); };
      bool hadStood = false;
      // Leaves the scene after 0, 1, 2 and more frames, up to the first count at which the page
      // stood. That covers each moment of the opening without knowing how long it takes, and the
      // limit of 120 stops a page that never stands.
      for (int frames = 0; !hadStood; ++frames) {
        ASSERT_LT(frames, 120) << opener.name << " never stood";
        for (const bool isCached : {false, true}) {
          SCOPED_TRACE(fmt::format("{}, {} frames after, {}", opener.name, frames, isCached ? "cached" : "unloaded"));
          MenuGallery& scene = Gallery(player);
          const std::string left = SceneBase::SceneControl().ActiveSceneName();
          // The next scene must differ from the one shown, since a change to the same scene does
          // not come. From Story it is ItemBox, and from any other scene it is Story.
          const SceneName next = left == "Story" ? SceneName::ItemBox : SceneName::Story;
          opener.open(player, scene);
          player.Step(frames);
          // Read before the scene is left, as the answer decides what may be seen after the
          // return.
          const bool stoodWhenLeft = stands();
          hadStood = hadStood || stoodWhenLeft;
          scene.CallScene(next, isCached);
          player.WaitForScene(EnumName(next), 10);
          EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
          // Only the cached scene is returned to. After the unloaded one, the next round simply
          // goes on from the scene that has been reached.
          if (!isCached) continue;
          Gallery(player).ReturnScene(false);
          player.WaitForScene(left, 10);
          // A page caught on its way goes with its opening; what stood stands over the scene that came back, and
          // closes as ever.
          if (!stoodWhenLeft) EXPECT_FALSE(player.Sees(opener.page)) << "a page caught opening came back";
          // Several pages may lie over each other, so back is pressed until none is left. The
          // limit of 5 turns a page that will not close into a failure instead of an endless loop.
          for (int presses = 0; player.Sees(opener.page) || player.Sees("MenuManager"); ++presses) {
            ASSERT_LT(presses, 5) << "the pages over the scene do not close";
            player.WaitUntil("the loading view to go", [] { return !Root::Get().IsLoadingViewShowing(); }, 5);
            player.PressBack();
            player.Settle();
          }
          ASSERT_TRUE(player.CanTap("MenuButton"));
        }
      }
    }
  });
}

/// A refused request for the menu's marks ends at the title, as every refused request does, with nothing left covering
/// the screen there.
JOURNEY(menu_scene, a_refused_request_for_the_menu_leaves_nothing_covering_the_screen) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    // Set right before the tap, so that the failure meets the request made by opening the menu.
    player.OnServer([](LocalServer& server) { server.FailNext("/api/user/new_mark_list", 500); });
    player.Tap("MenuButton");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title", 10);
    EXPECT_FALSE(player.Sees("MenuManager"));
  });
}

JOURNEY(menu_scene, the_shared_parts_serve_whichever_scene_is_shown) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player).JumpScene(SceneName::Story);
    player.WaitForScene("Story");
    MenuGallery& first = Gallery(player);
    // A Ref turns false once its object is destroyed. The same variable therefore shows first that
    // the header outlives a trip to another scene, and at the end that it was replaced.
    const auto header = first.Header();
    first.CallScene(SceneName::ItemBox, true);
    player.WaitForScene("ItemBox");
    player.Tap("BackButton");
    player.WaitForScene("Story");
    EXPECT_EQ(first.Header(), header);
    player.Tap("MenuButton");
    // The menu must hang under the scene that is shown, not under the one it was last used in.
    EXPECT_TRUE(player.WaitFor("MenuManager")->IsWithin(first.Owner()));
    player.Settle();

    Root::Get().ReleaseAssetsHolder(UISceneBase::UIAssetBundleName);
    first.ChangeScene(SceneName::ItemBox, false);
    player.WaitForScene("ItemBox");
    EXPECT_FALSE(header) << "parts whose packs are gone are built anew";
    EXPECT_TRUE(player.CanTap("MenuButton"));
  });
}

// Moves from a to b and back to a. Leaving a page without destroying it only makes it inactive, so
// the first return finds the same object; b is destroyed when it is left, and its Ref turns false.
JOURNEY(menu_scene, pages_are_cached_and_the_current_one_is_not_retired) {
  Play(IN_GALLERY, [](Player& player) {
    MenuGallery& scene = EnterGallery(player);
    const auto change = [&](const std::string& name, bool destroys) {
      const auto page = scene.RequestChangePage<BasePage>(name, destroys);
      player.WaitUntil(name, [&] { return page.IsShown(); });
      player.Step();
      // Fetches the page by hand, outside a coroutine, and is therefore called only after the wait
      // has seen the page shown.
      return page.await_resume();
    };
    // Any two templates with a page at their root will do.
    const std::string a = Guide::PrefabPath;
    const std::string b = "out_game/menu/menu_manager.prefab";
    const auto first = change(a, false);
    const auto second = change(b, false);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(second.As<UIBasePage>()->Header(), scene.Header());
    EXPECT_EQ(change(a, true), first);
    EXPECT_FALSE(second);
    // Asks for the page that is already shown, with and without destroying the one left. Here both
    // are the same page, which must survive.
    for (const bool destroys : {false, true}) EXPECT_TRUE(change(a, destroys)->IsActiveSelf());
    EXPECT_TRUE(change(b, false)) << "a destroyed page is made anew";
  });
}

JOURNEY(menu_scene, a_bad_banner_leaves_the_player_where_they_are) {
  Play(IN_GALLERY, [](Player& player) {
    MenuGallery& scene = EnterGallery(player);
    const auto banner = [](const std::string& link) {
      return MakeShared<BannerDTO>(MakeShared<BannerVO>(BannerVO{.link_target = link, .link_param = link}));
    };
    // Both errors are announced before the banners that cause them: "Nowhere" for the scene and
    // "soon" for the notice.
    player.ExpectError("leads to no scene");
    player.ExpectError("names no announcement");
    scene.JumpSceneByBanner(banner("Nowhere"));
    DispNoticeByBanner(scene, banner("soon"));
    // Time for a change of scene or a notice, which neither banner may bring.
    player.Wait(1);
    // A tap that arrives shows that nothing was left covering the scene after the two failures.
    player.Tap("Greet");
    EXPECT_EQ(scene.greetings, 1);

    scene.JumpSceneByBanner(banner("Gacha"));
    player.WaitForScene("Gacha");
    // The scene receives the banner itself as its parameter, so it can read what was tapped.
    EXPECT_TRUE(SceneBase::ReceiveSceneParams<Shared<BannerDTO>>());
  });
}

JOURNEY(menu_scene, first_time_tips_turn_their_pages_and_come_once) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player).JumpScene(SceneName::Home);
    player.WaitForText("1/3");
    EXPECT_FALSE(player.Sees("Previous"));
    player.Shot("first_time_tip");
    // Back does not close the tip on its first page, since Next can still be tapped afterwards. On
    // the last page, where Next reads "Close", back does close it.
    player.PressBack();
    player.Tap("Tip/Next");
    player.Settle();
    player.Drag("Pager", {-200, 0});
    player.WaitForTextOf("Tip/Next", "Close");
    player.PressBack();
    player.WaitUntilGone("TutorialGuide");

    Gallery(player).JumpScene(SceneName::Home);
    // The scene shown is already called Home, so waiting for the name would succeed at once. Two
    // frames let the change begin first.
    player.Step(2);
    player.WaitForScene("Home");
    EXPECT_FALSE(player.Sees("TutorialGuide"));
  });
}

JOURNEY(menu_scene, the_tutorial_points_at_a_control_and_passes_the_tap_on) {
  Play(IN_GALLERY, [](Player& player) {
    MenuGallery& scene = EnterGallery(player);
    const auto guide = scene.TutorialGuide();
    const auto greet = player.WaitFor("Greet");
    guide->Show();
    // In the first round the tap is passed on and the count becomes 1. In the second the lesson
    // ends just the same but the control hears nothing, so the count is still 1.
    for (const bool reachesControl : {true, false}) {
      const auto lesson = scene.StartTask(guide->RequestShowIndicator(greet, {.activeTarget = reachesControl}));
      player.Settle();
      EXPECT_FALSE(player.CanTap("MenuButton"));
      if (reachesControl) player.ShotAsItIs("indicator");
      player.Tap("TutorialGuide/Greet");
      RunToEnd(player, lesson);
      EXPECT_EQ(scene.greetings, 1);
      EXPECT_TRUE(greet->IsActiveSelf());
    }

    player.ExpectError("Failed to ShowIndicator");
    // The screen is dimmed before the two failing requests, so that an alpha of 0 afterwards shows
    // that a failure clears the dimming too. Both tasks must also come to an end, or the wait
    // would fail.
    guide->FadeInModal(0.1f);
    RunToEnd(player, scene.StartTask(guide->RequestShowIndicator(greet, {.buttonPath = "Missing"})));
    RunToEnd(player, scene.StartTask(guide->RequestShowIndicator(nullptr, {})));
    player.Step(2);
    EXPECT_EQ(player.WaitFor("Modal")->GetComponent<Image>()->Alpha(), 0);
    EXPECT_FALSE(player.Sees("TutorialGuide/Greet"));

    // Runs from 1 to MusicContinue, so a kind added after that one is not covered until the bound
    // is moved. One tap on Next has to end each of them.
    for (int kind = 1; kind <= static_cast<int>(TutorialGuide::Tips::MusicContinue); ++kind) {
      const auto tips = scene.StartTask(guide->RequestShowTips(static_cast<TutorialGuide::Tips>(kind)));
      player.Settle();
      if (kind == 2) player.ShotAsItIs("lesson");
      player.Tap("Tip/Next");
      RunToEnd(player, tips);
    }
  });
}

JOURNEY(menu_scene, a_guide_goes_when_it_is_closed_or_has_no_pictures) {
  Play(IN_GALLERY, [](Player& player) {
    MenuGallery& scene = EnterGallery(player);
    RunToEnd(player, scene.StartTask(scene.RequestPreload({Guide::TexAssetBundleName(Guide::GuideTips::Boost)})));
    int closings = 0;
    const auto show = [&](Guide::GuideTips kind) {
      // The kind is captured by value because it is a parameter of this helper, which may have
      // returned by the time the guide is ready. The counter lives in the journey and is shared by
      // reference.
      Guide::Create(scene.AssetsBinder(), scene.GetObject(), [&, kind](const Ref<Guide>& guide) {
        guide->ShowTips(scene.AssetsBinder(), kind, [&] { ++closings; });
      });
    };
    show(Guide::GuideTips::Boost);
    player.Tap("Guide/Next");
    player.WaitUntilGone("Guide");
    player.ExpectError("has no pictures");
    show(Guide::GuideTips::ItemBoost);
    player.Step(3);
    // One closing comes from the guide that was tapped away and one from the guide without
    // pictures. The callback runs in both cases, so whoever waits for the closing is not left
    // waiting.
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(player.Sees("Guide"));
  });
}

JOURNEY(menu_scene, loading_tips_turn_by_themselves_unless_they_are_held) {
  Play(IN_GALLERY, [](Player& player) {
    const auto tips = EnterGallery(player).Tips();
    tips->SetUp(1, 3, true);
    // A second into the first tip: the times below count on from here.
    player.Wait(1);
    player.ShotAsItIs("loading_tips");
    // A tip stands for two and a half seconds: at 3.2 s the first has turned and the second not yet.
    player.Wait(2.2);
    EXPECT_EQ(tips->PageIndex(), 1);
    // Five seconds are time enough for two turns, so an unchanged page shows that holding stops
    // the clock.
    player.Hold("Tips/Pager", 5);
    EXPECT_EQ(tips->PageIndex(), 1);
    // Let go, the tip stands its whole time again before it turns.
    player.Wait(3);
    EXPECT_EQ(tips->PageIndex(), 2);
  });
}

}  // namespace
}  // namespace tunora::journey
