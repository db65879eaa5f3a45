/*
 * Drives the scene manager through changes, calls, jumps, loads and failures, and checks which
 * scene comes in and what the one before it leaves behind. One gallery scene plays nearly every
 * part: EnterGallery makes scene names resolve to its file, so "A" and "B" differ by name alone,
 * and Prepare counts the visit and looks up the music under that name. All journeys but the last
 * enter the gallery first, then act through the manager or the gallery's buttons. The binder
 * journeys download their pack beforehand, so that only its opening is under way when the scene
 * goes.
 */
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/text/text.h"
#include "presentation/audio/game_audio_manager.h"
#include "scenes/control/scene_base.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"

namespace tunora::journey {
namespace {

using local::LocalServer;

// Counts by the scene's name. Nothing here resets them, so a check against a fixed number, such as
// 1 for A, needs a process in which no earlier journey has prepared that scene.
std::map<std::string, int> s_prepareCounts;
/// By the scene's name.
std::map<std::string, std::string> s_music;

/// A scene under any name, with buttons that call the server and load a pack.
class GalleryScene : public SceneBase {
  COMPONENT(GalleryScene, SceneBase);

  // Runs when a scene is made ready anew and not when a kept one comes back, which is what lets
  // the counts tell the two apart.
  Task Prepare() override {
    co_await Super::Prepare();
    ++s_prepareCounts[SceneControl().ActiveSceneName()];
    // A name without an entry gets an empty code from the map, which is how a scene such as
    // "Silent" asks for no music.
    SetBgmCode(s_music[SceneControl().ActiveSceneName()]);
    // Taking the parameters here uses them up. The fallback text also serves the journeys as the
    // sign that a scene has come in without any.
    m_status->SetText(ReceiveSceneParams<std::string>().value_or("No parameters"));
  }
  void OnPut() { RootProxy()->RequestJson("/api/user/login", BaseProxy::CreatePutRequest(), Show("Put done")); }
  void OnGet() { StartTask(Get()); }
  // The text changes only on a good answer. After a failure it stays as it was, and the journeys
  // look for the dialog instead.
  Task Get() {
    if (co_await RootProxy()->CheckVersion()) m_status->SetText("Get done");
  }
  void OnLoad() { Preload({"out_game/tips.orvex3d"}, Show("Load done")); }
  // The action runs long after this call has returned, so it keeps its own copy of the status. It
  // is bound to the scene because the scene may be gone by the time the answer comes.
  Action<> Show(std::string status) {
    return Bind(this, [this, status] { m_status->SetText(status); });
  }

  Ref<Text> m_status;
};

DESCRIBE(GalleryScene) {
  REQUIRED_FIELDS(m_status);
  ACTIONS(OnPut, OnGet, OnLoad);
}

const PlayOptions IN_GALLERY{.firstScene = "SceneGallery"};

// Waits for the first scene to be ready before it swaps the resolver, so that scene is still found
// in the usual way. From then on every name leads to the gallery's file, and the jump to "A" gives
// the journeys a start with an empty history.
SceneControlManager& EnterGallery(Player& player) {
  player.WaitForText("No parameters");
  SceneControlManager::SetSceneFileResolver([](const std::string&) { return "SceneGallery"; });
  SceneBase::SceneControl().JumpScene("A");
  player.WaitForScene("A");
  return SceneBase::SceneControl();
}

JOURNEY(scenes, change_call_swap_return_and_jump) {
  Play(IN_GALLERY, [](Player& player) {
    SceneControlManager& scenes = EnterGallery(player);
    // Sent ahead of the call, since B reads its parameters while it prepares.
    scenes.SendParams("B", std::string("From A"));
    scenes.CallScene("B", true);
    // Comes while the call to B is under way, so it is dropped and not queued: the next scene to
    // come in is B.
    scenes.ChangeScene("Ignored", false);
    player.WaitForScene("B");
    EXPECT_TRUE(player.SeesText("From A"));
    // B took the parameters in Prepare, and they are handed out once.
    EXPECT_EQ(scenes.ReceiveParams<std::string>(), std::nullopt);

    // C takes B's place above the caller. The previous name is therefore B, yet the return below
    // goes to A, which made the call.
    scenes.SwapCallScene("C", false);
    player.WaitForScene("C");
    EXPECT_EQ(scenes.PrevSceneName(), "B");
    scenes.ReturnScene("Default", false);
    player.WaitForScene("A");
    EXPECT_EQ(s_prepareCounts["A"], 1) << "a cached scene comes back as it was";
    // No caller is left after the return to A, so this time the scene named as the default comes
    // in.
    scenes.ReturnScene("Default", false);
    player.WaitForScene("Default");

    // A jump forgets the history, hence the empty previous name, and prepares A a second time.
    scenes.JumpScene("A");
    player.WaitForScene("A");
    EXPECT_EQ(scenes.PrevSceneName(), "");
    // Each scene is kept as it is left, two at most. Leaving A, B and C in turn makes three, so A
    // is dropped on the way to D, while C is still there when D leads back to it.
    for (const char* next : {"B", "C", "D", "C", "A"}) {
      scenes.ChangeScene(next, true);
      player.WaitForScene(next);
    }
    // One preparation came from the swap above and one from the first visit in this loop; the
    // second visit used the kept scene.
    EXPECT_EQ(s_prepareCounts["C"], 2) << "C was among the last two";
    // The entry, the jump and the end of this loop, where A had to be loaded again.
    EXPECT_EQ(s_prepareCounts["A"], 3) << "A was the oldest of three";

    // A scene left without being kept comes first in the history: the limit holds all the same.
    scenes.JumpScene("A");
    player.WaitForScene("A");
    scenes.ChangeScene("B", false);
    player.WaitForScene("B");
    for (const char* next : {"C", "D", "E"}) {
      scenes.ChangeScene(next, true);
      player.WaitForScene(next);
    }
    // Counted from here, so that the check doesn't depend on how often B was prepared in the steps
    // above.
    const int loadsOfB = s_prepareCounts["B"];
    scenes.ChangeScene("B", false);
    player.WaitForScene("B");
    EXPECT_EQ(s_prepareCounts["B"], loadsOfB + 1) << "B was the oldest of three kept";
  });
}

JOURNEY(scenes, a_jump_during_a_load_covers_the_next_load_and_takes_back_only_its_own_show) {
  Play(IN_GALLERY, [](Player& player) {
    SceneControlManager& scenes = EnterGallery(player);
    scenes.ChangeScene("B", false);
    // One frame puts the change to B under way, so that the jump falls into its load. Unlike a
    // second change, which is dropped, a jump made then is still carried out.
    player.Step();
    scenes.JumpScene("C");
    EXPECT_TRUE(Root::Get().IsLoadingViewShowing()) << "the scene after the jump loads uncovered";
    // A task's show that outlasts the load.
    LoadingViewHold hold = Root::Get().HoldLoadingView();
    // The name alone would not do: the load has to be over as well, since it is the load's end
    // that takes back a show.
    player.WaitUntil("the scene C to come in",
                     [&scenes] { return scenes.ActiveSceneName() == "C" && !scenes.IsLoading(); });
    // Gives a show taken back late the frames to do its harm before the check.
    player.Step(2);
    EXPECT_TRUE(Root::Get().IsLoadingViewShowing()) << "the end of the load took back the task's show";
    // The hold's show must be the last one left, so the view goes with it.
    hold.Release();
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
  });
}

// A fade in takes away what covers the screen and darkens nothing: a second one over a fade in half way goes on from
// there, and one over a screen that nothing covers draws nothing.
JOURNEY(scenes, a_fade_in_darkens_nothing) {
  Play(IN_GALLERY, [](Player& player) {
    const Ref<Fade> fade = EnterGallery(player).Fade();
    constexpr float SECONDS = 0.3f;
    // Returns the darkest value seen until the fade is over. The darkness is read before the test
    // for the end, so the last look counts too.
    const auto darkestUntilGone = [&] {
      float darkest = 0;
      player.WaitUntil("the fade to go", [&] {
        darkest = std::max(darkest, FadeDarkness());
        return !fade->IsFading();
      });
      return darkest;
    };
    fade->StartBgFade(Fade::TYPE::OUT, SECONDS);
    // A fade out that has ended still covers the screen, which is the state the fade in has to
    // start from.
    player.WaitUntil("the screen covered", [&] { return fade->IsEnd(); });
    EXPECT_EQ(FadeDarkness(), 1);

    fade->StartBgFade(Fade::TYPE::IN, SECONDS);
    // Four frames have to fall short of the 0.3 seconds, so that the darkness lies strictly
    // between 0 and 1 when the second fade begins.
    player.Step(4);
    const float halfWay = FadeDarkness();
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 1);
    fade->StartBgFade(Fade::TYPE::IN, SECONDS);
    // A fade in that started over from full cover would show 1 here, well above the value it took
    // over.
    EXPECT_LE(darkestUntilGone(), halfWay) << "taking over the fade in under way";

    fade->StartBgFade(Fade::TYPE::IN, SECONDS);
    EXPECT_EQ(darkestUntilGone(), 0) << "over a screen that nothing covers";
  });
}

JOURNEY(scenes, music_cross_fades_goes_on_or_ends_with_the_scene) {
  Play(IN_GALLERY, [](Player& player) {
    using testing::ElementsAre;
    const std::string first = "bgm_32_0001_0001";
    const std::string second = "bgm_32_0001_0011";
    // B and C share a piece on purpose: the change between them must let it play on.
    s_music = {{"A", first}, {"B", second}, {"C", second}};
    SceneControlManager& scenes = EnterGallery(player);
    const auto goTo = [&](const std::string& name) {
      scenes.ChangeScene(name, false);
      player.WaitForScene(name);
    };
    // The tap lives only as long as the listening. The wait of 1.5 seconds also gives a piece that
    // is fading out time to end before the next check.
    const auto listen = [&] {
      AudioTap ears;
      player.Wait(1.5);
      return ears.TakeLevel();
    };
    EXPECT_THAT(Audio::PlayingCues(), ElementsAre(first));

    goTo("B");
    // Both cues are listed because the old piece is still fading out while the new one comes in.
    EXPECT_THAT(Audio::PlayingCues(), ElementsAre(first, second));
    EXPECT_GT(listen(), 0.005);
    goTo("C");
    EXPECT_THAT(Audio::PlayingCues(), ElementsAre(second)) << "the same piece is not started again";

    // Volume 0 must silence the piece without stopping it: the level is exactly 0, and the same
    // piece is heard again once the volume is back. The two frames let the new volume take effect
    // before listening starts.
    GameAudioManager::Instance()->SetBgmVolume(0);
    player.Step(2);
    EXPECT_EQ(listen(), 0);
    GameAudioManager::Instance()->SetBgmVolume(1);
    EXPECT_GT(listen(), 0.005);

    goTo("Silent");
    EXPECT_THAT(Audio::PlayingCues(), ElementsAre(second));
    // The piece fades out over a second as the silent scene comes in.
    player.WaitUntil("the music to fade out", [] { return Audio::PlayingCues().empty(); }, 2.4);
  });
}

// Both answers are held back until B is in, so they arrive for a scene that has been left. B must
// keep its own text, and its own load of the same pack must still go through.
JOURNEY(scenes, a_scene_may_be_left_while_its_request_and_download_run) {
  Play(IN_GALLERY, [](Player& player) {
    SceneControlManager& scenes = EnterGallery(player);
    player.OnServer([](LocalServer& server) {
      server.StallNext("/api/check_version");
      server.StallNext("tips.orvex3d");
    });
    player.Tap("Get");
    player.Tap("Load");
    scenes.ChangeScene("B", false);
    player.WaitForScene("B");
    player.OnServer([](LocalServer& server) { server.ReleaseStalled(); });
    player.WaitForTextOf("Status", "No parameters");
    player.Tap("Load");
    player.WaitForText("Load done");
  });
}

// A return to the title lets go of the loads under way. A binder made for one of them, which then goes to no one, lets
// go of what opens for it after all.
JOURNEY(scenes, a_new_binder_whose_load_a_return_to_the_title_lets_go_holds_no_pack) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    const std::string pack = "out_game/tips.orvex3d";
    bool isDownloaded = false;
    // With the pack already on the device, the load below has only to open it, which takes a few
    // frames and no server.
    Root::Get().Download({pack}, [&] { isDownloaded = true; }, {}, false);
    player.WaitUntil("the download", [&] { return isDownloaded; });
    bool isGiven = false;
    Scene::FindComponent<GalleryScene>()->PreloadWithNewBinder({pack},
                                                               [&](const Shared<IAssetsBindable>&) { isGiven = true; });
    ASSERT_TRUE(Root::Get().Proxy().GetProxy<LoadProxy>().IsLoading()) << "the pack opened at once";
    // As the return to the title does, while the pack opens.
    Root::Get().Proxy().GetProxy<LoadProxy>().OnExit();
    // Long enough for the opening to end. The callback must not come even then.
    player.Settle();
    EXPECT_FALSE(isGiven);
  });
}

/// Leaves for another scene at once, as a tap on a menu's jump does, that many frames on: in one of them a load that
/// the scene began hands its binder on after the jump has stopped the task that was to take it.
class LeavesInFrame : public Component {
  COMPONENT(LeavesInFrame, Component);

 public:
  int framesLeft = 0;

 private:
  void OnUpdate() override {
    // Jumps once. With framesLeft at 0 that is the first update, with 3 the fourth; after that the
    // number is negative and never meets 0 again.
    if (framesLeft-- == 0) SceneBase::SceneControl().JumpScene("B");
  }
};

DESCRIBE(LeavesInFrame) {}

// Whoever receives the binder has to release it. If the task is stopped while it waits, this
// release never runs, and that is the case the next journey aims at.
Task TakeBinder(Answer<Shared<IAssetsBindable>> binder) {
  if (const auto taken = co_await binder) (*taken)->Release();
}

// The binder is let go of with the task that was to take it, not dropped with its pack still held.
JOURNEY(scenes, a_new_binder_that_comes_as_its_scene_is_let_go_holds_no_pack) {
  Play(IN_GALLERY, [](Player& player) {
    SceneControlManager& scenes = EnterGallery(player);
    const std::string pack = "out_game/tips.orvex3d";
    bool isDownloaded = false;
    Root::Get().Download({pack}, [&] { isDownloaded = true; }, {}, false);
    player.WaitUntil("the download", [&] { return isDownloaded; });
    // The pack takes a few frames to open: one of these jumps lands in the frame in which it has.
    for (int frames = 0; frames < 6; ++frames) {
      // Looked up anew in each round, because the jump to B lets go of the gallery used in the
      // round before.
      const Ref<GalleryScene> gallery = Scene::FindComponent<GalleryScene>();
      // The request goes out before the countdown is added, so the frames are counted from the
      // start of the opening.
      gallery->StartTask(TakeBinder(gallery->RequestNewBinder({pack})));
      gallery->Owner().AddComponent<LeavesInFrame>()->framesLeft = frames;
      player.WaitForScene("B");
      scenes.JumpScene("A");
      player.WaitForScene("A");
    }
  });
}

/// A part of a scene, which asks its scene for packs in a binder of their own.
class PartOfScene : public BasePage {
  COMPONENT(PartOfScene, BasePage);
};

DESCRIBE(PartOfScene) {}

// Takes the binder but doesn't release it as TakeBinder does: this one is kept under its key, not
// handed over for good.
Task TakeKeptBinder(Answer<Shared<IAssetsBindable>> binder) { co_await binder; }
// Here the answer carries no binder, only the news that it has been kept.
Task AwaitKeptBinder(Answer<> kept) { co_await kept; }

// Each way of asking for a new binder, from a part of the scene that goes before the binder comes: the binder goes
// to no one and is kept by no one, and lets go of its pack.
JOURNEY(scenes, a_new_binder_that_comes_after_the_part_that_asked_has_gone_holds_no_pack) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    const std::string pack = "out_game/tips.orvex3d";
    const std::string key = "kept";
    bool isDownloaded = false;
    Root::Get().Download({pack}, [&] { isDownloaded = true; }, {}, false);
    player.WaitUntil("the download", [&] { return isDownloaded; });
    // Four ways to ask, each run on a fresh part. The name goes into the trace, so that a failure
    // tells which way it was.
    const std::pair<std::string_view, std::function<void(PartOfScene&)>> asks[] = {
        {"RequestNewBinder", [&](PartOfScene& part) { part.StartTask(TakeBinder(part.RequestNewBinder({pack}))); }},
        {"RequestKeptNewBinder",
         [&](PartOfScene& part) { part.StartTask(TakeKeptBinder(part.RequestKeptNewBinder(key, {pack}))); }},
        {"RequestKeptBinder",
         [&](PartOfScene& part) { part.StartTask(AwaitKeptBinder(part.RequestKeptBinder(key, {pack}))); }},
        {"PreloadWithNewBinder",
         [&](PartOfScene& part) {
           // Bound to the part, as a page's own callback would be. With the part gone, nobody is
           // left to call this release.
           part.PreloadWithNewBinder({pack},
                                     Bind(&part, [](const Shared<IAssetsBindable>& binder) { binder->Release(); }));
         }},
    };
    const Ref<GalleryScene> gallery = Scene::FindComponent<GalleryScene>();
    // Loads nothing itself; it is here to be asked whether the pack is still referenced.
    const AssetsBinder packs(nullptr, "packs");
    for (const auto& [way, ask] : asks) {
      SCOPED_TRACE(way);
      const Ref<GameObject> part = GameObject::Create("Part", gallery->GetObject());
      ask(*part->AddComponent<PartOfScene>());
      ASSERT_TRUE(Root::Get().Proxy().GetProxy<LoadProxy>().IsLoading()) << "the pack opened at once";
      // Destroyed at once and not at the end of the frame, so the part is surely gone while the
      // pack is still opening, as the line above has just made sure.
      part->DestroyImmediate();
      player.Settle();
      // Asked of the scene and not of the part, since the scene outlives the part and would be the
      // one to go on keeping the binder.
      EXPECT_FALSE(gallery->GetAssetsBinder(key));
      EXPECT_FALSE(packs.HasReference(pack));
    }
  });
}

JOURNEY(scenes, failures_offer_a_retry) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    // Only the next request fails, so the retry sends the same one again and succeeds. The cut
    // download further down works the same way.
    player.OnServer([](LocalServer& server) { server.FailNext("/api/user/login", 500, "Out of order."); });
    player.Tap("Put");
    player.WaitForText("Out of order.");
    player.PointOf("Yes");
    player.Shot("retry_dialog");
    player.Tap("Yes");
    player.WaitForText("Put done");

    player.OnServer([](LocalServer& server) { server.CutNext("tips.orvex3d"); });
    player.Tap("Load");
    player.WaitForText("Download failed");
    player.Tap("Yes");
    player.WaitForText("Load done");
  });
}

JOURNEY(scenes, a_damaged_pack_is_fetched_again_on_a_retry) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    const std::string pack = "out_game/tips.orvex3d";
    bool isDownloaded = false;
    Root::Get().Download({pack}, [&] { isDownloaded = true; }, {}, false);
    player.WaitUntil("the download", [&] { return isDownloaded; });
    const std::string path = Root::Get().Proxy().DownloadsPath() + pack;
    // As long as the real file, so the damage can't be told by the size alone.
    const std::string rubbish(std::filesystem::file_size(path), 'x');
    // The stream is a temporary: it closes at the end of this statement, so the rubbish is in the
    // file before the load reads it.
    std::ofstream(path) << rubbish;

    player.Tap("Load");
    player.WaitForText("The file tips is damaged");
    player.Shot("damaged_pack_dialog");
    player.Tap("Yes");
    player.WaitForText("Load done");
  });
}

JOURNEY(scenes, interrupts_lead_to_the_title) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    // A version other than the one the app has loaded turns the next answer into a call to go back
    // to the title.
    player.OnServer([](LocalServer& server) { server.SetCondition(&local::Conditions::masterVersion, "next"); });
    player.Tap("Get");
    player.WaitForText("New game data is available.");
    player.Settle();
    player.PressBack();
    player.WaitForScene("Title");
    EXPECT_FALSE(Root::Get().Proxy().IsMaintenance());
  });
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    player.OnServer([](LocalServer& server) { server.SetCondition(&local::Conditions::maintenance, "Back at noon."); });
    player.Tap("Get");
    player.WaitForText("closed for maintenance");
    player.Shot("maintenance_dialog");
    // Lifted before the dialog is left, so that the server is open again when the title comes in.
    player.OnServer([](LocalServer& server) { server.SetCondition(&local::Conditions::maintenance, {}); });
    player.PressBack();
    player.WaitForScene("Title");
    // This is the app's own mark, not the server's state: it is still set although the maintenance
    // was lifted above.
    EXPECT_TRUE(Root::Get().Proxy().IsMaintenance());
  });
}

JOURNEY(scenes, the_last_button_pressed_answers_a_system_dialog_once) {
  Play(IN_GALLERY, [](Player& player) {
    EnterGallery(player);
    std::string answers;
    DialogBuilder::OpenNoTitleYesNoDialog("Sure?", [&] { answers += "yes"; }, [&] { answers += "no"; });
    player.Settle();
    EXPECT_FALSE(player.CanTap("Put"));
    // Noted before the first tap, because the dialog begins to close with it. TapAt then taps the
    // bare point without looking for a button there.
    const Vec2 no = player.PointOf("No");
    player.Tap("Yes");
    player.TapAt(no);
    player.WaitUntilGone("SystemDialog");
    // The answers are strung together, so a dialog that answered twice would read "yesno".
    EXPECT_EQ(answers, "no");
  });
}

JOURNEY(scenes, a_system_dialog_waits_for_its_answer_through_a_change_of_scene) {
  Play(IN_GALLERY, [](Player& player) {
    SceneControlManager& scenes = EnterGallery(player);
    std::string answers;
    DialogBuilder::OpenYesNoDialog("Download failed", "Try again?", [&] { answers += "yes"; }, {});
    scenes.ChangeScene("B", false);
    player.WaitForScene("B");
    player.Tap("SystemDialog/Yes");
    player.WaitUntilGone("SystemDialog");
    EXPECT_EQ(answers, "yes");
  });
}

JOURNEY(scenes, a_scene_that_does_not_exist_has_a_way_back) {
  // EnterGallery is left out here: its resolver would give "Nowhere" a file as well.
  Play({.firstScene = "SceneGallery", .width = 1440}, [](Player& player) {
    player.WaitForText("No parameters");
    SceneBase::SceneControl().CallScene("Nowhere", false);
    player.WaitForScene("Nowhere");
    player.ShotAsItIs("unavailable");

    const auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    player.Step();
    // 0.0555 of 1440 is 80 pixels at each side, which leaves a picture 1280 wide.
    EXPECT_NEAR(camera->Viewport().min.x, 0.0555, 1e-3) << "a wide screen gets bars at its sides";

    player.PressBack();
    player.WaitForScene("SceneGallery");
  });
}

}  // namespace
}  // namespace tunora::journey
