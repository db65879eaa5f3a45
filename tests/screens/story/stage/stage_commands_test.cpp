/*
 * Runs the text, sound, fade and camera commands from short scripts on the fixture's stage and
 * checks the objects, the manager's state and the calls that result. A script halts at an input
 * line, which gives a test a fixed point to look around or load data; Tap or a single skip then
 * lets it go on. Sound requests end in the callbacks set by Start, until the development bridge
 * takes the play callback over.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_effects.h"
#include "engine/text/text.h"
#include "screens/story/stage/omni_test_audio.h"
#include "screens/story/stage/text_controller.h"
#include "screens/story/stage/tween_manager.h"
#include "screens/story/stage/vazararov_fade_manager.h"
#include "tests/screens/story/stage/stage_fixture.h"

namespace tunora {
namespace {

using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;
using Sound = CommonDef::eSOUNDTYPE;

class TextCommandTest : public StageTest {
 protected:
  // Dereferences both lookups, so the object must already exist and carry a Text.
  engine::Text& Label(const std::string& name) const { return *Find(name)->GetComponent<engine::Text>(); }
};

TEST_F(TextCommandTest, ABoxIsMadeConfiguredAndFilled) {
  Start(
      "label: start\n"
      "text name=Msg\n"
      "textConfig target=Msg, x=-540, y=-215, w=1080, h=120, size=30, color=ff000080, "
      "verticalAlignment=middle, horizontalAlignment=center, outline=2, outlineColor=00ff00ff\n"
      "textSet target=Msg, text=\"Hello, you two, welcome.\"\n"
      "textConfig target=Msg, rz=10, outline=3\n"
      "input\n");
  StepFrames(3);
  const Ref<GameObject> box = Find("Msg");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Parent()->Name(), "VazararovBaseObject");
  const engine::Transform& transform = box->GetTransform();
  // The second textConfig names just rz and outline, and what it leaves out falls back: x from
  // -540 to 0, the size from 30 to 40, the alignment to the upper left. The outline is the
  // exception, keeping its width of 2 and its green.
  EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0) << "the second textConfig places it again";
  EXPECT_FLOAT_EQ(transform.LocalScale().x, 1) << "no sx scales by 1";
  EXPECT_FLOAT_EQ(transform.LocalRotation(), 10);
  engine::Text& label = Label("Msg");
  EXPECT_EQ(label.GetText(), "Hello, you two, welcome.") << "the whole quoted text, commas and blanks";
  EXPECT_FLOAT_EQ(label.FontSize(), 40) << "a size that is not given is the default";
  EXPECT_EQ(label.Alignment(), engine::TextAnchor::UpperLeft);
  EXPECT_FLOAT_EQ(label.OutlineWidth(), 2) << "an outline keeps its first width";
  EXPECT_EQ(label.OutlineColor(), Color::FromBytes(0, 255, 0)) << "and the colour given before";
  EXPECT_TRUE(box->GetComponent<TweenMonitor>());
}

TEST_F(TextCommandTest, TextsComeFromTheQuoteTheStoryOrTheValueAsWritten) {
  Start(
      "label: start\n"
      "text name=A\ntext name=B\ntext name=C\n"
      "textSet target=A, text=\"x\"\n"
      "textSet target=B, master=story_type\n"
      "textSet target=C, text=plain, typeWriter=true\n"
      "input\n");
  // The story type must be set before the textSet for B reads it, so this comes before the
  // remaining lines are stepped.
  m_manager->SetParams(nullptr, "", "The Title", 6);
  StepFrames(8);
  EXPECT_EQ(Label("A").GetText(), "x") << "one quoted letter without its quotes";
  EXPECT_EQ(Label("B").GetText(), "EVENT STORY") << "a birthday story";
  EXPECT_TRUE(Find("C")->GetComponent<TextController>());
  StepSeconds(1);
  EXPECT_EQ(Label("C").GetText(), "plain");
}

TEST_F(TextCommandTest, WhileSkippingTheTextIsSetWholeWithoutATypewriter) {
  // The first input holds the script until the skip below, so the textSet runs while skipping, and
  // its typeWriter=true adds no TextController.
  Start("label: start\ntext name=Msg\ninput\ntextSet target=Msg, text=\"all at once\", typeWriter=true\ninput\n");
  StepFrames(3);
  VazararovManager::DoSkipSingle();
  StepFrames(2);
  EXPECT_EQ(Label("Msg").GetText(), "all at once");
  EXPECT_FALSE(Find("Msg")->GetComponent<TextController>());
}

TEST_F(TextCommandTest, NarrationArrowsBacklogAndRemoval) {
  Start(
      "label: start\ninput\ntext name=Msg\n"
      "textNarration target=Msg, narration=true\n"
      "textEndArrow target=Msg\n"
      "textBacklog csvName=C_text@id::1@name, csvMessage=C_text@id::1@text\n"
      "textBacklog csvName=C_text@id::2@name, csvMessage=C_text@id::2@text\n"
      "input\n"
      "textOff target=Msg\n"
      "input\n");
  // The script waits at its first input, so the table is there before a command reads it.
  // C_text@id::1@name means the table C_text, the row whose id is 1 and its name column, here Mia.
  m_manager->LoadExternalCsv("id,name,text\n1,Mia,Hello {x}<br>there\n2,, Quiet.\n", "story/C/C_text.csv");
  Tap();
  StepFrames(3);
  const Ref<GameObject> box = Find("Msg");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->GetComponent<TextNarration>()->isNarration);
  EXPECT_TRUE(box->GetComponent<TextEndArrow>());
  ASSERT_EQ(VazararovManager::GetBacklog().size(), 2u);
  EXPECT_EQ(VazararovManager::GetBacklog()[0].textName, "Mia");
  // {x} has no value, so it turns into {N/A} and logs the error taken below; the br tag becomes a
  // line break.
  EXPECT_EQ(VazararovManager::GetBacklog()[0].textMessage, "Hello {N/A}\nthere") << "formatted as shown";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("variable{x} is not declared yet")));
  Tap();
  StepFrames(3);
  EXPECT_FALSE(Find("Msg"));
}

TEST_F(StageTest, SoundCommandsHandTheirRequestToTheBridge) {
  // soundStop without a type, or with a word that names none, stops all sounds; se stops SE alone.
  Start(
      "label: start\n"
      "soundPlay bgm=\"sound/bgm/title\", loop=true\n"
      "soundPlay se=a/se_ok, voice=p/q/r/s/A/B/line01\n"
      "soundPlay voice=C_text@id::1@voice, useCsv=true\n"
      "soundStop\nsoundStop se\nsoundStop whatever\n"
      "input\n");
  // A table reference is handed on as written, with the last flag set to tell that it is one. Of
  // the se and voice given in one line, the voice is what arrives.
  EXPECT_THAT(plays, ElementsAre(std::tuple{"sound/bgm/title", Sound::BGM, true, false},
                                 std::tuple{"p/q/r/s/A/B/line01", Sound::VOICE, false, false},
                                 std::tuple{"C_text@id::1@voice", Sound::VOICE, false, true}));
  // The machine's own "soundStop voice" after the input has not run yet.
  EXPECT_THAT(stops, ElementsAre(Sound::ALL, Sound::SE, Sound::ALL));
}

TEST(SoundBridge, AVoiceIsNamedByItsFifthAndSixthPartsAndItsLast) {
  using Cue = std::pair<std::string, std::string>;
  // Split at the slashes, parts five and six are A and B, giving the sheet cA_B; the last part is
  // the cue itself.
  EXPECT_EQ(VoiceCueOf("p0/p1/p2/p3/A/B/line01"), Cue("cA_B", "line01"));
  EXPECT_EQ(VoiceCueOf("sound/voice/story/spring/0101/common/cv_26_0101_0112"), Cue("c0101_common", "cv_26_0101_0112"));
  EXPECT_EQ(VoiceCueOf("sound/voice/0101/line"), std::nullopt) << "four parts name no cue sheet";
}

TEST_F(StageTest, TheDevelopmentBridgeIsMadeFromItsTemplateAndTakesTheScenesSounds) {
  EXPECT_FALSE(OmniTestAudio::CreateOmniTestAudio()) << "no scene runs to load it";
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("[OmniTestAudio] Can't Find Prefab : Resources/develop/omni_audio_test")));

  Start("label: start\ninput\n");
  // Made after Start, whose play callback it replaces; the other way round, Start would put its
  // own recorder over the bridge's.
  const Ref<OmniTestAudio> bridge = OmniTestAudio::CreateOmniTestAudio();
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->Owner().Name(), "OmniTestAudio");
  StepFrames(1);
  m_manager->InternalAudioPlay("a/b/title", Sound::BGM, true, false);
  EXPECT_THAT(plays, ElementsAre()) << "the bridge took the play callback over from the host";

  m_manager->rootPrefab->Destroy();
  StepFrames(2);
  EXPECT_FALSE(bridge) << "with the scene gone, the bridge goes too";
}

TEST_F(StageTest, AFadeOutCoversTheScreenAndASkippedFadeEndsAtOnce) {
  Start("label: start\nfade inout=false, color=000000, duration=0.5\ninput\nfade\ninput\ninput\n");
  ASSERT_TRUE(VazararovFadeManager::Instance());
  StepSeconds(0.6);
  EXPECT_EQ(VazararovFadeManager::Instance()->Now(), Color::BLACK) << "and stays covered";
  Tap();
  StepFrames(1);
  EXPECT_TRUE(VazararovFadeManager::Instance()->IsFadeAction()) << "no arguments: a white fade-in of 0.5 s";
  // Red at 1 tells this white fade from the black one before it, whatever the alpha has reached.
  EXPECT_EQ(VazararovFadeManager::Instance()->Now().r, 1);
  StepFrames(1);  // a skip completes what moved in the frame before it
  VazararovManager::DoSkipSingle();
  StepFrames(1);
  EXPECT_FALSE(VazararovFadeManager::Instance()->IsFadeAction());
  EXPECT_EQ(VazararovFadeManager::Instance()->Now(), Color::WHITE.WithAlpha(0));
}

TEST_F(StageTest, AFadeWithAValueThatDoesNotReadFadesNothingAndTheRunGoesOn) {
  Start("label: start\nfade duration=half\nmark after\nfade color=zz0000\nmark end\ninput\n");
  // A value that cannot be read stops the command before it creates the fade manager.
  EXPECT_FALSE(VazararovFadeManager::Instance());
  EXPECT_THAT(marks, ElementsAre("after", "end"));
  const std::vector<std::string> logged = TakeErrors();
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_THAT(logged[0], HasSubstr("half"));
  EXPECT_THAT(logged[1], HasSubstr("zz0000"));
}

TEST_F(StageTest, CamerasSwitchAndAWordThatIsNoBooleanSwitchesOff) {
  // The word maybe counts as false and turns the camera off, while camera with no argument turns
  // it on again after the tap.
  Start("label: start\ncamera enabled=maybe\nmark off\ninput\ncamera\ncameraEffect sepia=TRUE\ninput\n");
  EXPECT_FALSE(Find("MainCamera")->IsActiveSelf());
  Tap();
  StepFrames(1);
  EXPECT_TRUE(Find("MainCamera")->IsActiveSelf());
}

}  // namespace
}  // namespace tunora
