/*
 * Plays short action scripts through a UILive2DPlayer that has a blank view and a fake voice
 * callback. The callback records each requested voice as sheet/cue and leaves it unended, so a
 * test decides when a voice ends or is cut off. A script is parsed first, played as a global task,
 * and then driven by stepping frames or seconds.
 */
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class ActionScript : public EngineTest {
 protected:
  ActionScript() {
    m_player.SetLive2dView(Live2dView::Create(nullptr, "Tests/Model/blank.model.json", "M", "UI", nullptr), false);
  }

  TaskHandle Play(const std::string& costume, const std::string& voice) {
    return StartGlobalTask(m_player.PlayScript(costume, voice));
  }

  std::vector<std::string> m_voices;
  // Holds the setter of the newest voice; the callback overwrites it each time another voice
  // starts.
  Action<> m_endVoice;
  // Declared after the two members its callback writes to, so it is destroyed before them.
  UILive2DPlayer m_player{[this](const std::string& sheet, const std::string& cue) {
    m_voices.push_back(sheet + "/" + cue);
    Answer<> ended;
    m_endVoice = ended.Setter();
    return ended;
  }};
};

TEST_F(ActionScript, TakesTheFirstBlockOfTheCostumeOrElseTheDefault) {
  m_player.ParseScript(
      "input\nlive2dSound file=\"1/any/hi\" target=default\r\n"
      "input\nlive2dSound\ttarget=kit,file=1/kit/hi\n"
      "input\nlive2dSound file=1/late/hi target=kit\n"
      "input\nlive2dSound file=1/untargeted/bye\n");
  // "kit" passes over the default block above its own and plays 1/kit/hi, recorded as c1_kit/hi;
  // "other" has no block and falls back to 1/any/hi.
  for (const char* costume : {"kit", "other"}) Play(costume, "hi");
  Play("kit", "bye");
  StepFrames(2);
  EXPECT_EQ(m_voices, (std::vector<std::string>{"c1_kit/hi", "c1_any/hi"}));
}

TEST_F(ActionScript, AddsUpWaitsAndEndsWithTheVoice) {
  m_player.ParseScript("wait 1\nwait time=2\nlive2dSound file=1/a/hi target=default");
  const TaskHandle play = Play("kit", "hi");
  // The waits add up to 1 + 2 = 3 seconds, so nothing has sounded at 2.8 and the voice has started
  // by 3.8.
  StepSeconds(2.8);
  EXPECT_TRUE(m_voices.empty());
  StepSeconds(1);
  ASSERT_EQ(m_voices.size(), 1u);
  EXPECT_TRUE(play.IsRunning());
  m_endVoice();
  StepFrames(2);
  EXPECT_FALSE(play.IsRunning());
}

TEST_F(ActionScript, EndsWithItsLastVoiceOrWhenThatIsCutOff) {
  m_player.ParseScript("live2dSound file=1/a/hi target=default\nwait 1\nlive2dSound file=1/a/more");
  const TaskHandle play = Play("kit", "hi");
  StepFrames(2);
  // Copied now, because the second voice, due after the one-second wait, replaces m_endVoice.
  const Action<> endFirst = m_endVoice;
  StepSeconds(1.5);
  ASSERT_EQ(m_voices.size(), 2u);
  endFirst();
  StepFrames(2);
  EXPECT_TRUE(play.IsRunning());
  // Another voice takes the place of the last one, which never ends of its own.
  m_endVoice = {};
  StepFrames(2);
  EXPECT_FALSE(play.IsRunning());
}

TEST_F(ActionScript, DoesNothingOnceTheModelIsGone) {
  m_player.ParseScript("wait 1\nlive2dSound file=1/a/hi target=default\nwait 1\nlive2dReset");
  const TaskHandle play = Play("kit", "hi");
  // The view goes while the first wait still runs; 3 seconds then outlast both waits, so a voice
  // would have shown up.
  m_player.ClearView();
  StepSeconds(3);
  EXPECT_FALSE(play.IsRunning());
  EXPECT_TRUE(m_voices.empty());
}

TEST_F(ActionScript, AMalformedScriptIsLoggedAndLeftUnparsed) {
  for (const char* script : {"wait", "live2dEyeBlink blinkInterval=1.5", "live2dSound file=a/b"}) {
    m_player.ParseScript(script);
    EXPECT_FALSE(m_player.ActionPlayer().IsParsed()) << script;
    EXPECT_EQ(TakeErrors().size(), 1u) << script;
  }
}

}  // namespace
}  // namespace tunora
