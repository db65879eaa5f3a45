/*
 * Drives Live2D models through a gallery scene and checks how they appear, move, speak and let go
 * of their asset packs. The journeys look up master records by code through ModelGallery, and hand
 * them to a Live2dPage or create Live2dViews from them directly. What they check comes from the
 * model's parameters, the cues being played, the count of fades, the references to packs and the
 * pixels of a frame. Much of it depends on the moment, so the waits and frame counts between the
 * steps matter.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/rendering.h"
#include "presentation/audio/sound_names.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/live2d_page.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/texture_rander_fade.h"
#include "proxies/root/root_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

using namespace ModelParameters;

// Serves both as the code of the voice's master record and as the name of its cue, by which
// IsSpeaking finds it among those playing.
constexpr char VOICE[] = "cv_26_0101_0001";

class ModelGallery : public SceneBase {
  COMPONENT(ModelGallery, SceneBase);

 public:
  template <class T>
  Shared<T> Find(const std::string& code) {
    return GetProxy<MasterProxy>().FindMaster<T>(code);
  }
};

DESCRIBE(ModelGallery) {}

const PlayOptions IN_GALLERY{.firstScene = "ModelGallery"};

// Returns without settling, and no model is shown yet: the journeys set up the page or the views
// themselves and so can watch from the first frame.
ModelGallery& EnterGallery(Player& player) {
  player.WaitForScene("ModelGallery");
  return *player.WaitFor("ModelGallery")->GetComponent<ModelGallery>();
}

bool IsSpeaking() { return std::ranges::count(Audio::PlayingCues(), VOICE) > 0; }

/// The hair is blue, and the backdrop pale.
int RedAtHair() {
  // Samples one pixel, in row 150 and the middle column. Its red falls as the blue hair covers the
  // pale backdrop, which makes it a measure of how far the model has faded in.
  Bitmap frame = Rendering::Capture();
  return frame.Pixels()[150 * frame.Width() + frame.Width() / 2].r;
}

/// The lowest and highest values that a parameter takes in so many frames.
Vec2 Span(Player& player, Model& model, const std::string& parameter, int frames) {
  // Starts with the present value as both ends and widens after each frame, so the span covers one
  // sample more than there are frames. The game moves on by that many frames.
  Vec2 span(model.Parameter(parameter));
  for (int i = 0; i < frames; ++i) {
    player.Step();
    span = {std::min(span.x, model.Parameter(parameter)), std::max(span.y, model.Parameter(parameter))};
  }
  return span;
}

JOURNEY(model, a_tapped_model_plays_its_voice_motion_and_lip_sync) {
  Play(IN_GALLERY, [](Player& player) {
    ModelGallery& scene = EnterGallery(player);
    const Ref<Live2dPage> page = scene.GetComponentInChildren<Live2dPage>();
    // The page gets a single voice, so both the greeting and the answer to a tap can only be the
    // cue that IsSpeaking looks for.
    page->Setup(scene.Find<CharacterMasterDTO>("chara_0101"), scene.Find<CostumeMasterDTO>("costume_0101_01"),
                {scene.Find<VoiceMasterDTO>(VOICE)});
    page->InScene(true);
    player.WaitUntil("the fade", [] { return TextureRanderFade::Live2D_Count() == 1; });
    // Has to be read as the fade begins, while the backdrop still shows through.
    const int redBehind = RedAtHair();
    // Half way through the fade.
    player.Wait(0.15);
    player.ShotAsItIs("appearing");
    const int redHalfWay = RedAtHair();
    player.WaitUntil("the greeting", IsSpeaking);
    // Half way, the red must lie clearly between the backdrop's and that of the model in full, by
    // more than 20 on either side. A model that popped up at once would fail one of the two.
    EXPECT_LT(redHalfWay, redBehind - 20);
    EXPECT_GT(redHalfWay, RedAtHair() + 20);

    const Ref<LAppModel> character = page->GetComponentInChildren<Live2dView>()->Model();
    Model& model = character->GetLive2DModelOrvex();
    player.WaitUntil("the greeting's end", [] { return !IsSpeaking(); });
    // At rest the model lives on by itself: within 360 frames it has to blink, and within 200 its
    // breath has to cover almost the whole way from 0 to 1. The mouth stays shut, as no voice
    // moves it.
    EXPECT_LT(Span(player, model, EYE_L_OPEN, 360).x, 0.2f);
    const Vec2 breath = Span(player, model, BREATH, 200);
    EXPECT_GT(breath.y - breath.x, 0.9f);
    EXPECT_LT(Span(player, model, MOUTH_OPEN_Y, 30).y, 0.01f);
    EXPECT_FALSE(IsSpeaking());
    player.ShotAsItIs("at_rest");

    player.Tap("Touch");
    player.WaitUntil("the voice", IsSpeaking);
    // Both have to hold in the same frame, so the gesture and the lip sync run together and not
    // one after the other.
    player.WaitUntil("the gesture and an open mouth",
                     [&] { return model.Parameter("PARAM_ARM_L") > 0.95f && model.Parameter(MOUTH_OPEN_Y) > 0.5f; });
    player.ShotAsItIs("speaking");

    page->OutScene();
    player.WaitUntil("the models' fades", [] { return TextureRanderFade::Live2D_Count() == 0; });
    EXPECT_EQ(TextureRanderFade::Live2D_Count(), 0);
    EXPECT_FALSE(IsSpeaking());
  });
}

// The page stops its tasks as a line is played, its costume changed or the page left, and so may stop the model's
// load at any of its awaits: a binder that the load holds then lets go of its packs, and only one that the page keeps
// holds them.
JOURNEY(model, a_load_stopped_at_any_frame_leaves_open_only_the_packs_that_the_page_keeps) {
  Play(IN_GALLERY, [](Player& player) {
    ModelGallery& scene = EnterGallery(player);
    const auto character = scene.Find<CharacterMasterDTO>("chara_0101");
    const auto costume = scene.Find<CostumeMasterDTO>("costume_0101_01");
    const std::string model = costume->Live2dModelFile();
    const std::string voices = Voice::GetCpkName(character->VoiceCode());
    bool isDownloaded = false;
    // Fetching the files beforehand keeps downloads out of the rounds below, whose frames then
    // count only the load itself.
    Root::Get().Download(
        {CharacterDTO::Live2dMotionFile, model, character->CharaScriptAssetBundeName(), voices},
        [&] { isDownloaded = true; }, {}, false);
    player.WaitUntil("the downloads", [&] { return isDownloaded; });

    const Ref<Live2dPage> page = scene.GetComponentInChildren<Live2dPage>();
    // Holds no pack of its own here and serves only to ask whether anything still refers to one.
    const AssetsBinder packs(nullptr, "packs");
    // Each round stops a new load one frame later than the last, until the page has its binder. If
    // that took 12 frames, the rounds from 0 to 11 would have to leave both packs free, and round
    // 12 would have to hold both and end the loop.
    for (int frames = 0;; ++frames) {
      ASSERT_LT(frames, 300) << "the model never came";
      page->Setup(character, costume, {});
      page->InScene(false);
      player.Step(frames);
      // Read before the tasks are stopped: it tells whether the load had got as far as giving its
      // binder to the page.
      const bool isKept = bool(page->GetAssetsBinder(Live2dPage::Live2dKey));
      page->StopAllTasks();
      // A model stopped as it appears would stay on its way.
      if (!isKept) player.Settle();
      EXPECT_EQ(packs.HasReference(model), isKept) << "stopped after " << frames << " frames";
      EXPECT_EQ(packs.HasReference(voices), isKept) << "stopped after " << frames << " frames";
      if (isKept) break;
    }
  });
}

JOURNEY(model, several_models_show_their_own_expressions_and_motions) {
  Play(IN_GALLERY, [](Player& player) {
    ModelGallery& scene = EnterGallery(player);
    const std::vector<std::pair<std::string, std::string>> cast{
        {"0102_02", "laugh"}, {"0103_03", "surprised"}, {"0201_01", "angry"}, {"0202_03", "wink"}, {"0203_02", "sad"}};
    std::vector<Ref<Live2dView>> views;
    for (const auto& [id, expression] : cast) {
      const auto costume = scene.Find<CostumeMasterDTO>("costume_" + id);
      // The packs have to be in before the view is created from the costume's model file, so each
      // model waits for its own load.
      const TaskHandle load =
          scene.StartTask(scene.RequestPreload({CharacterDTO::Live2dMotionFile, costume->Live2dModelFile()}));
      player.WaitUntil("the packs", [&] { return !load.IsRunning(); });
      // Places the models 250 apart around the middle: the first at -500, the third at 0 and the
      // fifth at 500.
      const Vec3 at(static_cast<float>(views.size()) * 250 - 500, -60, 0);
      views.push_back(Live2dView::Create(scene.AssetsBinder(), costume->Live2dModelJson(), id, "UI", scene.GetObject(),
                                         at, Vec3(0.75f))
                          ->GetComponent<Live2dView>());
      views.back()->PlayExpression(expression);
    }
    views[0]->PlayMotion("19_0101_0002");
    // The second motion has to be the current one a second later, so the queue must not get stuck
    // on the first.
    views[2]->AddMotionToPlayQueue("19_0101_9999");
    views[2]->AddMotionToPlayQueue("19_0101_0003");
    views[3]->AddMotionToPlayQueue("19_0101_0001");
    views[3]->PlayMotion("19_0101_0004");
    views[1]->Model()->SetExtraParam(ANGLE_X, 40, 0.5f, ExtraParamType::SET);
    // A moment of the motions, a second after they begin.
    player.Wait(1);
    player.ShotAsItIs("expressions");
    // Live2D's usual range for this angle ends at 30, so 40 counts as 30, and the weight of 0.5
    // makes 15 of it, not 20.
    EXPECT_FLOAT_EQ(views[1]->Model()->GetLive2DModelOrvex().Parameter(ANGLE_X), 15);
    EXPECT_THAT(views[2]->Model()->CurrentMotionName(), testing::EndsWith("0003.mtn"));
    // A while later: the motion played at once cleared the queue, so the one queued before it never follows.
    player.Wait(3);
    EXPECT_THAT(views[3]->Model()->CurrentMotionName(), testing::EndsWith("0004.mtn"));
  });
}

}  // namespace
}  // namespace tunora::journey
