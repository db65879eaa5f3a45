/*
 * Runs script lines against a stage built by hand and checks the objects, colours, tweens and
 * errors they leave behind. The fixture lays out a camera, three canvases with a base object each
 * and an event system, and puts the commands on bases[1]. Exec loads the lines into the script
 * machine and runs them; the commands find their targets by name and ask StageHost for pictures
 * and templates. Tweens that take time, and removals, are checked after frames have been stepped.
 * A failing line is logged, and the test collects the entry with TakeErrors, which empties the
 * log.
 */
#include "engine/animation/tweens.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/masks.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "screens/story/script/common_def.h"
#include "screens/story/stage/commands/arrange_command.h"
#include "screens/story/stage/commands/color_command.h"
#include "screens/story/stage/commands/live2d_command.h"
#include "screens/story/stage/commands/mask_command.h"
#include "screens/story/stage/commands/prefab_command.h"
#include "screens/story/stage/commands/sprite_command.h"
#include "screens/story/stage/commands/tween_command.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A host whose system templates are the test's stand-ins and whose script pictures are made on the spot.
class StageHost : public FakeScriptHost {
 public:
  Shared<Asset> VazararovResourcesLoad(const std::string& path, const std::string&, StoryAssetType) override {
    // Keeps what follows the last slash. Without a slash rfind gives npos, and adding 1 wraps to
    // 0, so the whole path is taken.
    const std::string name = path.substr(path.rfind('/') + 1);
    return name == "vazararov_sprite_obi" ? nullptr : Resources::Load<Prefab>("Tests/Story/" + name);
  }
  Shared<Asset> StoryResourcesLoad(const std::string& path, const std::string&, StoryAssetType type) override {
    requested.push_back(path);
    if (type == StoryAssetType::Prefab)
      return path == "fx/effect" ? Resources::Load<Prefab>("Tests/Story/effect") : nullptr;
    const auto found = pictures.find(path);
    return found == pictures.end() ? nullptr : Shared<Asset>(found->second);
  }

  // Keyed by the full path the command asks for, base path included: with basePath base/ the file
  // pics/flower is found as base/pics/flower.
  std::map<std::string, Shared<Sprite>> pictures;
  std::vector<std::string> requested;
};

/// A stage as the manager lays it out, with every command component of the stage on its first base object.
class StageCommandsTest : public ScriptTest {
 protected:
  StageCommandsTest() {
    root = GameObject::Create("vazararov_system");
    GameObject::Create(CommonDef::mainCameraName, root)->AddComponent<Camera>();
    for (int id = 0; id < 3; ++id) {
      const auto canvas = GameObject::Create(CommonDef::mainCanvasName[id], root);
      bases.push_back(GameObject::Create(CommonDef::baseObjectName[id], canvas));
    }
    GameObject::Create(CommonDef::eventSystemName, root);
    stage.root = root;
    GameObject& base = *bases[1];
    base.AddComponent<CommandLive2D>();
    base.AddComponent<CommandSprite>();
    base.AddComponent<CommandPrefab>();
    base.AddComponent<CommandMask>();
    base.AddComponent<CommandMove>();
    base.AddComponent<CommandRotate>();
    base.AddComponent<CommandScale>();
    base.AddComponent<CommandJump>();
    base.AddComponent<CommandPunch>();
    base.AddComponent<CommandShake>();
    base.AddComponent<CommandColor>();
    base.AddComponent<CommandBgColor>();
    base.AddComponent<CommandOrder>();
    base.AddComponent<CommandParent>();
    base.AddComponent<CommandAllOff>();
    StepFrames(1);
  }

  /// An object on the first base object.
  Ref<GameObject> Put(const std::string& name, const Ref<GameObject>& parent = nullptr) {
    return GameObject::Create(name, parent ? parent : bases[1]);
  }
  /// Runs the lines to their end. Each run is appended under a label of its own, as the machine keeps its programs.
  void Exec(const std::string& script, bool skip = false) {
    // Labels must be unique because loading one twice is an error, so the runs are numbered: run1,
    // run2 and so on.
    const std::string label = fmt::format("run{}", ++m_runs);
    Vm().Load("label: " + label + "\n" + script);
    // Held in a member so that the state outlives this call while tweens are still being stepped;
    // the next Exec replaces it.
    state = Vm().CreateState(label);
    state->Exec(skip);
  }
  static Shared<Sprite> Picture(int width, int height) {
    return MakeShared<Sprite>(MakeShared<Texture>(Bitmap(width, height)));
  }

  StageHost stage;
  Ref<GameObject> root;
  std::vector<Ref<GameObject>> bases;
  std::unique_ptr<VMState> state;

 private:
  int m_runs = 0;
};

// An unknown or misspelt word raises no error: the tween plays with the default.
TEST_F(StageCommandsTest, TweenWordsFallBackToOutQuadAndRestart) {
  const CommandTweenCommon& common = CommandTweenCommon::GetInstance();
  EXPECT_EQ(common.GetEase("OutElastic"), Ease::OutElastic);
  EXPECT_EQ(common.GetEase("InOutBounce"), Ease::InOutBounce);
  EXPECT_EQ(common.GetEase("outQuad"), Ease::OutQuad) << "words are compared exactly";
  EXPECT_EQ(common.GetEase("Bounce"), Ease::OutQuad);
  EXPECT_EQ(common.GetLoopType("Yoyo"), LoopType::Yoyo);
  EXPECT_EQ(common.GetLoopType("Incremental"), LoopType::Incremental);
  EXPECT_EQ(common.GetLoopType("yoyo"), LoopType::Restart);
}

TEST_F(StageCommandsTest, TweensMoveTurnAndScaleTheirTargets) {
  struct Case {
    const char* script;
    double seconds;
    Vec3 (*read)(const Transform&);
    Vec3 expected;
  };
  const auto position = [](const Transform& t) { return t.LocalPosition(); };
  const auto angles = [](const Transform& t) { return t.LocalEulerAngles(); };
  const auto scale = [](const Transform& t) { return t.LocalScale(); };
  // With from=true the object jumps to 100 and travels back to where it stood. Incremental adds
  // the distance anew in each cycle, so 3 times 10 ends at 30. Angles are not wrapped: half of 720
  // reads as 360, not 0. Rows with 0 seconds must hold as soon as Exec returns. Jumps, punches and
  // shakes give back what they add on the way, so the jump ends with y at 0.
  const Case cases[] = {
      {"move target=s, x=100", 0.5, position, {100, 0, 0}},  // OutElastic overshoots on its way: not there yet
      {"move target=s, x=100", 1.1, position, {100, 0, 0}},
      {"move target=s, x=100, duration=0", 0, position, {100, 0, 0}},
      {"move target=s, x=100, from=true", 0, position, {100, 0, 0}},
      {"move target=s, x=100, from=true", 1.1, position, {0, 0, 0}},
      {"move target=s, x=10, loopCount=3, loopType=Incremental, easeType=Linear", 3.1, position, {30, 0, 0}},
      {"rotate target=s, z=720, duration=2, easeType=Linear", 1.0, angles, {0, 0, 360}},
      {"rotate target=s, z=720, duration=2", 2.1, angles, {0, 0, 720}},
      {"scale target=s, x=2, y=2, z=2, duration=0", 0.1, scale, {2, 2, 2}},
      {"jump target=s, x=50, power=20, numberJumps=2", 1.1, position, {50, 0, 0}},
      {"punchPosition target=s, x=30, duration=0.5", 0.6, position, {0, 0, 0}},
      {"shakeRotation target=s, z=30, duration=0.5", 0.6, angles, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Ref<GameObject> target = Put("s");
    Exec(c.script);
    StepSeconds(c.seconds);
    const Vec3 value = c.read(target->GetTransform());
    // 0.5 marks the row that is read in mid-flight. Another row with exactly that time would be
    // checked for being away from its target too.
    if (c.seconds == 0.5) {
      EXPECT_NE(value, c.expected);
    } else {
      EXPECT_NEAR(value.x, c.expected.x, 0.01f);
      EXPECT_NEAR(value.y, c.expected.y, 0.01f);
      EXPECT_NEAR(value.z, c.expected.z, 0.01f);
    }
    // Removed at once, since the next row makes another object named s and its script must find
    // that one.
    target->DestroyImmediate();
  }
}

TEST_F(StageCommandsTest, ASkippedScriptLeavesEveryTweenAtItsEnd) {
  const Ref<GameObject> target = Put("s");
  // Skipping turns 5 s of scaling into its end value, so one frame is enough.
  Exec("scale target=s, x=3, y=3, z=3, duration=5\nmove target=s, x=40, y=-20", true);
  StepFrames(1);
  EXPECT_EQ(target->GetTransform().LocalPosition(), Vec3(40, -20, 0));
  EXPECT_EQ(target->GetTransform().LocalScale(), Vec3(3));

  Exec("move target=s, x=10, loopCount=-1, loopType=Yoyo, duration=0.5");
  StepSeconds(0.2);
  Tweens::CompleteAll(Ref<Object>(&target->GetTransform()));
  // A surviving swing would be partway through a leg 1.2 s after its start, as legs turn at 0.5 s
  // and 1.0 s.
  StepSeconds(1);
  // An axis left out counts as 0 and is not kept: y was -20 after the first script and ends at 0.
  EXPECT_EQ(target->GetTransform().LocalPosition(), Vec3(10, 0, 0)) << "an endless swing is gone once completed";
}

TEST_F(StageCommandsTest, ATweenOfAMissingTargetOrABadNumberIsLoggedAndTheScriptGoesOn) {
  const Ref<GameObject> target = Put("s");
  Exec("move target=nobody, x=5\nmove target=s, x=half\nmove target=s, y=7, duration=0");
  EXPECT_EQ(target->GetTransform().LocalPosition(), Vec3(0, 7, 0));
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("[GameObjectFind] Not found : nobody"));
  EXPECT_THAT(errors[1], HasSubstr("x=half"));
}

TEST_F(StageCommandsTest, ColoursAreReadAsFourHexadecimalPairs) {
  // The order is red, green, blue, alpha. Hex 80 is 128 of 255, a little over one half.
  EXPECT_EQ(ColorController::ParseRGBA("ff000080"), Color(1, 0, 0, 128.0f / 255));
  EXPECT_EQ(ColorController::ParseRGBA("00ff00ff7"), Color(0, 1, 0, 1)) << "a ninth character is not read";
  EXPECT_THROW(ColorController::ParseRGBA("fff"), std::exception);
  EXPECT_THROW(ColorController::ParseRGBA("gg0000ff"), std::exception);
}

TEST_F(StageCommandsTest, ColorTintsTheTargetAndThePicturesAndTextsOfItsChildren) {
  const Ref<GameObject> target = Put("s1");
  target->AddComponent<Image>();
  const auto childImage = Put("picture", target)->AddComponent<Image>();
  const auto childText = Put("words", target)->AddComponent<Text>();
  const auto grandchild = Put("deep", childImage->GetObject())->AddComponent<Image>();
  Exec("color target=s1, color=ff000080");
  const Color red(1, 0, 0, 128.0f / 255);
  EXPECT_EQ(target->GetComponent<Image>()->Color(), red);
  EXPECT_EQ(childImage->Color(), red);
  EXPECT_EQ(childText->Color(), red);
  EXPECT_EQ(grandchild->Color(), Color::WHITE) << "only direct children";

  // Red runs from 1 to 0 in 2 s. After 1 s it is about 0.5; after 2.5 s the second cycle is a
  // quarter through, so red is back near 0.75.
  Exec("color target=s1, color=00000000, duration=2, loopCount=2");
  StepSeconds(1);
  EXPECT_NEAR(target->GetComponent<Image>()->Color().r, 0.5f, 0.05f);
  StepSeconds(1.5);
  EXPECT_GT(target->GetComponent<Image>()->Color().r, 0.5f) << "the second cycle starts again";
  Exec("color target=s1, color=0000ffff, duration=2", true);
  EXPECT_EQ(target->GetComponent<Image>()->Color(), Color(0, 0, 1, 1)) << "skipped: at once";
}

TEST_F(StageCommandsTest, ColorReachesTheCameraAndLogsWhatHasNoColour) {
  Exec("color target=MainCamera, color=102030ff\nbgColor color=ffffff80");
  const auto camera = root->Find(CommonDef::mainCameraName)->GetComponent<Camera>();
  EXPECT_EQ(camera->BackgroundColor(), Color(1, 1, 1, 128.0f / 255)) << "the later bgColor wins";

  // An object without a picture, text or camera has nothing to tint, and that ends in one log
  // entry.
  Put("empty");
  Exec("color target=empty, color=ff0000ff");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ColorController] Object Color not supported!!")));
}

TEST_F(StageCommandsTest, OrderAndParentRearrangeTheStage) {
  const Ref<GameObject> s1 = Put("s1");
  const Ref<GameObject> s2 = Put("s2");
  s2->GetTransform().SetLocalPosition(Vec3(100, 0, 0));
  s1->GetTransform().SetLocalPosition(Vec3(30, 0, 0));
  Exec("order target=s2, order=0");
  EXPECT_EQ(s2->SiblingIndex(), 0);

  // With inherit=1 the world position is kept: s1 stood at 30 and its new parent at 100, so its
  // local x becomes -70.
  Exec("parent child=s1, parent=s2, inherit=1");
  EXPECT_EQ(s1->Parent(), s2);
  EXPECT_NEAR(s1->GetTransform().WorldPosition().x, bases[1]->GetTransform().WorldPosition().x + 30, 0.01f)
      << "stays where it was on screen";

  const Ref<GameObject> s3 = Put("s3");
  s3->GetTransform().SetLocalPosition(Vec3(30, 0, 0));
  Exec("parent child=s3, parent=s2");
  EXPECT_EQ(s3->GetTransform().LocalPosition(), Vec3(30, 0, 0)) << "keeps its local place under the new parent";
  // s3 already hangs under s2, so this would close a loop; it is refused with one log entry.
  Exec("parent child=s2, parent=s3");
  EXPECT_EQ(TakeErrors().size(), 1u) << "an object cannot go under its own child";
}

TEST_F(StageCommandsTest, AllOffClearsWhatCommandsMadeAndKeepsTheStage) {
  // Puts objects under two base objects and directly under the root, where they are to be removed.
  // The panel hangs on a canvas itself, outside the base objects, and is not touched.
  Put("model");
  Put("sprite", bases[0]);
  GameObject::Create("Effect1", root);
  const Ref<GameObject> panel = GameObject::Create("Panel", root->Find("Canvas2DSecond"));
  Exec("allOff");
  StepFrames(1);
  EXPECT_FALSE(root->Find("Effect1"));
  EXPECT_EQ(bases[0]->ChildCount(), 0);
  EXPECT_EQ(bases[1]->ChildCount(), 0);
  EXPECT_TRUE(panel) << "other children of a canvas stay";
  EXPECT_TRUE(root->Find(CommonDef::mainCameraName));
  EXPECT_TRUE(root->Find(CommonDef::eventSystemName));
  EXPECT_TRUE(bases[1]->GetComponent<CommandSprite>()) << "the commands stay with their base object";
}

TEST_F(StageCommandsTest, BackgroundsAreNamedLikeTheirFolder) {
  // The part after bg is the folder, and the file name is set to the same word: bg_01 is doubled,
  // and c gives way to b. A path without a bg part is returned unchanged.
  EXPECT_EQ(CommandSprite::RewriteBackground("chara/bg/bg_01"), "chara/bg/bg_01/bg_01");
  EXPECT_EQ(CommandSprite::RewriteBackground("a/bg/b/c"), "a/bg/b/b");
  EXPECT_EQ(CommandSprite::RewriteBackground("chara/face/smile"), "chara/face/smile");
}

TEST_F(StageCommandsTest, SpritesAreMadeHiddenAndShownByTheLastWordGiven) {
  stage.basePath = "base/";
  stage.pictures["base/pics/flower"] = Picture(64, 32);
  Exec("sprite name=f1, file=\"pics/flower\", x=-200, y=10, sx=1.5, sy=1.5, rz=30, color=ff0000ff");
  const Ref<GameObject> sprite = bases[1]->Find("f1");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->IsActiveSelf());
  EXPECT_EQ(sprite->GetTransform().LocalPosition(), Vec3(-200, 10, 0));
  EXPECT_EQ(sprite->GetTransform().LocalScale(), Vec3(1.5f, 1.5f, 1));
  EXPECT_EQ(sprite->GetTransform().Size(), Vec2(64, 32)) << "a picture without a size shows at its own";
  EXPECT_EQ(sprite->GetComponent<Image>()->Tint(), Color(1, 0, 0, 1));
  EXPECT_EQ(sprite->Layer(), Layers::Index(CommonDef::layerName));
  EXPECT_THAT(stage.locks, ElementsAre(true, false));

  Exec("spriteShow name=f1, true");
  EXPECT_TRUE(sprite->IsActiveSelf());
  // Case does not matter for FALSE, and yes is not a known word, so it repeats the hiding.
  Exec("spriteShow name=f1, FALSE\nspriteShow name=f1, yes");
  EXPECT_FALSE(sprite->IsActiveSelf()) << "the last word given is applied again";

  Exec("texChange name=f1, file=pics/nothing");
  EXPECT_FALSE(sprite->GetComponent<Image>()->Sprite());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can NOT Find Sprite")));

  // Removal reads its name from target=, so name= leaves it empty and f1 stays for the next line.
  Exec("spriteOff name=f1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not found : ")));
  Exec("spriteOff target=\"f1\"");
  StepFrames(1);
  EXPECT_FALSE(bases[1]->Find("f1"));
}

TEST_F(StageCommandsTest, ASpriteWithoutItsPictureIsMadeAndTheErrorNamesThePath) {
  // The object is made even though the host returns null, so later lines that name f2 still find
  // it.
  Exec("sprite name=f2, file=pics/missing");
  EXPECT_TRUE(bases[1]->Find("f2"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pics/missing ,#pics/missing#")));
  EXPECT_THAT(stage.locks, ElementsAre(true, false)) << "the lock is given back";
}

TEST_F(StageCommandsTest, AnEmptySpriteIsShownAtOnceAndNeverTwice) {
  Exec("spriteEmpty name=curtain, w=1280, h=720, color=000000ff");
  const Ref<GameObject> curtain = bases[1]->Find("curtain");
  ASSERT_TRUE(curtain);
  EXPECT_TRUE(curtain->IsActiveSelf());
  EXPECT_EQ(curtain->GetTransform().Size(), Vec2(1280, 720));
  EXPECT_EQ(curtain->GetComponent<Image>()->Tint(), Color(0, 0, 0, 1));
  stage.locks.clear();
  // The name is checked first: this line returns before it asks for the lock.
  Exec("spriteEmpty name=curtain");
  EXPECT_TRUE(stage.locks.empty()) << "a name that exists does nothing, not even lock";
  EXPECT_EQ(bases[1]->ChildCount(), 1);
}

TEST_F(StageCommandsTest, TemplatesKeepTheirPlacementUnlessAPlacementKeyIsGiven) {
  // The presence of a key decides, not its value: x=0 on p2 discards the template's position and
  // scale for the defaults, where the z scale is 0, while p1 keeps its 5, 6 and 2.
  Exec("prefab name=p1, file=fx/effect\nprefab name=p2, file=fx/effect, x=0");
  const Ref<GameObject> kept = bases[1]->Find("p1");
  const Ref<GameObject> placed = bases[1]->Find("p2");
  ASSERT_TRUE(kept && placed);
  EXPECT_EQ(kept->GetTransform().LocalPosition(), Vec3(5, 6, 0));
  EXPECT_EQ(kept->GetTransform().LocalScale(), Vec3(2));
  EXPECT_EQ(placed->GetTransform().LocalScale(), Vec3(1, 1, 0));
  EXPECT_EQ(placed->GetTransform().LocalPosition(), Vec3(0, 0, 0));

  stage.locks.clear();
  Exec("prefab name=p3, file=fx/none\nprefabOff target=p1");
  StepFrames(1);
  EXPECT_FALSE(bases[1]->Find("p3"));
  EXPECT_FALSE(bases[1]->Find("p1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can NOT Find Prefab")));
  // Two commands leave two pairs, so the load that fails gives its lock back as well.
  EXPECT_THAT(stage.locks, ElementsAre(true, false, true, false));
}

TEST_F(StageCommandsTest, AMaskTakesItsPicturesAlphaAndShowsAtOnce) {
  stage.pictures["masks/round"] = Picture(100, 100);
  Exec("mask name=m1, file=masks/round, x=20\nmaskOff name=m1");
  const Ref<GameObject> mask = bases[1]->Find("m1");
  ASSERT_TRUE(mask) << "maskOff takes its name only from a first target=";
  EXPECT_TRUE(mask->IsActiveSelf());
  EXPECT_EQ(mask->GetComponent<SoftMask>()->AlphaMask(), stage.pictures["masks/round"]->GetTexture());
  EXPECT_EQ(mask->GetTransform().LocalPosition(), Vec3(20, 0, 0));
  // Discards whatever the maskOff without a target logged.
  TakeErrors();
  Exec("maskOff target=m1");
  StepFrames(1);
  EXPECT_FALSE(bases[1]->Find("m1"));
}

TEST(PlacementTest, EachPlacementKeyFillsItsOwnFieldAndOthersAreLeft) {
  // Pairs each key with a pointer to its field, so that one loop can check all nine. A new
  // placement key needs a row here to be covered.
  const std::vector<std::pair<std::string, float Placement::*>> keys = {
      {"x", &Placement::x},   {"y", &Placement::y},   {"z", &Placement::z},
      {"w", &Placement::w},   {"h", &Placement::h},   {"flip", &Placement::flip},
      {"sx", &Placement::sx}, {"sy", &Placement::sy}, {"rz", &Placement::rz}};
  for (const auto& [key, field] : keys) {
    Placement place;
    EXPECT_TRUE(place.Read({key, "-2.5"})) << key;
    EXPECT_EQ(place.*field, -2.5f) << key;
    // The other eight fields must still equal those of a fresh Placement, which catches a key
    // written to the wrong field.
    for (const auto& [other, otherField] : keys)
      if (other != key) EXPECT_EQ(place.*otherField, Placement{}.*otherField) << key << " touched " << other;
  }
  Placement place;
  // False tells the caller that the key is not a placement key, while a known key with an
  // unreadable number throws.
  EXPECT_FALSE(place.Read({"X", "3"})) << "keys are compared exactly";
  EXPECT_FALSE(place.Read({"name", "3"}));
  EXPECT_THROW(place.Read({"w", "wide"}), std::exception);
}

TEST_F(StageCommandsTest, AVoicesCueSheetComesFromTheFifthAndSixthPartOfItsPath) {
  // Counted from 1: sound, voice, a, b, 10, 20 gives c10_20. The parts stay text, so 0101 keeps
  // its leading zero, and a path with four parts throws.
  EXPECT_EQ(CommandLive2D::VoiceCueSheetName("sound/voice/a/b/10/20/cue_01"), "c10_20");
  EXPECT_EQ(CommandLive2D::VoiceCueSheetName("sound/voice/x/y/0101/02"), "c0101_02");
  EXPECT_THROW(CommandLive2D::VoiceCueSheetName("sound/voice/0101/cue"), std::exception);
}

TEST_F(StageCommandsTest, AModelCommandOnAnObjectWithoutAModelIsLoggedAndTheScriptGoesOn) {
  const Ref<GameObject> target = Put("s");
  // live2dShow without a name logs nothing, so the one entry comes from live2dExp, and the move
  // after both still runs.
  Exec("live2dExp name=s, exp=smile\nlive2dShow\nmove target=s, x=3, duration=0");
  EXPECT_EQ(target->GetTransform().LocalPosition(), Vec3(3, 0, 0));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("s has no character model")));
}

}  // namespace
}  // namespace tunora
