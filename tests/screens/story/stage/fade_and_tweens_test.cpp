/*
 * Drives the full-screen fade and the tween monitor by stepping time, and checks their state
 * between steps. The fade manager is a single shared instance, so its fixture creates it before a
 * test and ends it afterwards. The monitor tests build a small stage with a TweenManager and one
 * watched object; the manager's static calls then answer for that object and skip its movement to
 * the end.
 */
#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "screens/story/stage/tween_manager.h"
#include "screens/story/stage/vazararov_fade_manager.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using engine::Color;

class FadeManagerTest : public EngineTest {
 protected:
  FadeManagerTest() { VazararovFadeManager::Create(); }
  ~FadeManagerTest() override { VazararovFadeManager::EndAndDestroy(); }

  static VazararovFadeManager& Fade() { return *VazararovFadeManager::Instance(); }
};

TEST_F(FadeManagerTest, FadesInFromTheColourAndOutToIt) {
  int calls = 0;
  Fade().FadeIn(0.5f, Color::WHITE, [&] { ++calls; });
  EXPECT_EQ(Fade().Now(), Color::WHITE) << "the screen starts covered";
  StepSeconds(0.2);
  EXPECT_TRUE(Fade().IsFadeAction());
  EXPECT_GT(Fade().Now().a, 0.f);
  // 0.2 s and 0.4 s add up to 0.6 s, past the length of 0.5 s, so the fade has ended and its
  // callback has run once.
  StepSeconds(0.4);
  EXPECT_FALSE(Fade().IsFadeAction());
  EXPECT_EQ(Fade().Now(), Color::WHITE.WithAlpha(0));
  EXPECT_EQ(calls, 1);

  Fade().FadeOut(0.5f, Color::BLACK, [] {});
  StepSeconds(1);
  EXPECT_EQ(Fade().Now(), Color::BLACK) << "a fade-out keeps the screen covered";
}

TEST_F(FadeManagerTest, ANewFadeReplacesTheRunningOneAndFinishingJumpsToTheEnd) {
  int firstCalls = 0;
  int secondCalls = 0;
  Fade().FadeOut(1, Color::BLACK, [&] { ++firstCalls; });
  StepSeconds(0.3);
  Fade().FadeIn(1, Color::WHITE, [&] { ++secondCalls; });
  EXPECT_GT(Fade().Now().a, 0.9f) << "it starts again from the new colour, covered";
  Fade().FinishFade();
  EXPECT_EQ(Fade().Now(), Color::WHITE.WithAlpha(0));
  StepSeconds(2);
  // The replaced fade drops its callback for good. Two more seconds have passed by now, so a late
  // call of either one would show in the counts.
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);

  Fade().FadeOut(0, Color::BLACK, {});
  EXPECT_EQ(Fade().Now(), Color::BLACK) << "no length ends at once";
}

TEST_F(FadeManagerTest, AnEndLeavesNoInstanceAndOneMadeInTheSameFrameLasts) {
  const Ref<VazararovFadeManager> ended = VazararovFadeManager::Instance();
  VazararovFadeManager::EndAndDestroy();
  EXPECT_FALSE(VazararovFadeManager::Instance()) << "ended at once, though its object goes with the frame";
  VazararovFadeManager::Create();
  ASSERT_TRUE(VazararovFadeManager::Instance());
  EXPECT_NE(VazararovFadeManager::Instance(), ended);
  StepFrames(1);
  EXPECT_FALSE(ended);
  ASSERT_TRUE(VazararovFadeManager::Instance()) << "the old one's end does not take the new one";
  int calls = 0;
  Fade().FadeOut(0.2f, Color::BLACK, [&] { ++calls; });
  StepSeconds(0.3);
  EXPECT_EQ(Fade().Now(), Color::BLACK);
  EXPECT_EQ(calls, 1);
}

TEST(FadeOverlay, CoversTheMiddleSixteenByNineOfAWiderScreen) {
  // 16:9 at a height of 1080 is 1080 * 16 / 9 = 1920 wide, and the 240 left over split into 120 on
  // either side. A 16:9 or narrower screen is covered whole.
  EXPECT_EQ(VazararovFadeManager::AdjustPillarbox(0, 0, 2160, 1080), (engine::Rect{{120, 0}, {1920, 1080}}));
  EXPECT_EQ(VazararovFadeManager::AdjustPillarbox(0, 0, 1280, 720), (engine::Rect{{0, 0}, {1280, 720}}));
  EXPECT_EQ(VazararovFadeManager::AdjustPillarbox(0, 0, 960, 720), (engine::Rect{{0, 0}, {960, 720}}));
}

class TweenMonitorTest : public EngineTest {
 protected:
  TweenMonitorTest() {
    m_stage->AddComponent<TweenManager>();
    m_monitor = m_object->AddComponent<TweenMonitor>();
  }

  // Declared before m_object, whose initializer uses it as the parent; both exist before the
  // constructor body adds the components.
  Ref<GameObject> m_stage = GameObject::Create("VazararovBaseObject");
  Ref<GameObject> m_object = GameObject::Create("Sprite", m_stage);
  Ref<TweenMonitor> m_monitor;
};

TEST_F(TweenMonitorTest, AnObjectCountsAsMovingUntilItStandsStillForAFrame) {
  StepFrames(1);
  EXPECT_TRUE(TweenManager::IsTweening()) << "its first look counts as movement";
  StepFrames(1);
  EXPECT_FALSE(TweenManager::IsTweening());

  engine::Tweens::MoveX(m_object->GetTransform(), 300, 1);
  StepFrames(3);
  EXPECT_TRUE(TweenManager::IsTweening());
  EXPECT_FALSE(TweenManager::IsTextTweening());
}

TEST_F(TweenMonitorTest, ASkipPutsTheObjectAtTheEndOfItsMove) {
  StepFrames(3);
  engine::Tweens::MoveX(m_object->GetTransform(), 300, 2);
  engine::Tweens::Scale(m_object->GetTransform(), 2.f, 2);
  StepFrames(2);
  TweenManager::SkipsAllTweenMonitors();
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().x, 300);
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalScale().x, 2);
  // Further frames would let a tween that still ran write its own value over the end position.
  StepFrames(3);
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().x, 300) << "the tween is gone";
  EXPECT_FALSE(TweenManager::IsTweening());
}

TEST_F(TweenMonitorTest, ASkipFinishesTheCommandFadeAndRemovesItsMonitor) {
  VazararovFadeManager::Create();
  int calls = 0;
  VazararovFadeManager::Instance()->FadeOut(3, Color::BLACK, [&] { ++calls; });
  m_monitor->isCommandFade = true;
  StepFrames(2);
  // The object itself has stood still for a frame, so it is the running fade that keeps it counted
  // as tweening.
  EXPECT_TRUE(TweenManager::IsTweening());
  TweenManager::SkipsAllTweenMonitors();
  StepFrames(1);
  EXPECT_FALSE(VazararovFadeManager::Instance()->IsFadeAction());
  EXPECT_EQ(VazararovFadeManager::Instance()->Now(), Color::BLACK);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(m_object) << "the monitor's object is destroyed";
  // This fixture does not own the fade manager, so the shared instance is ended here and does not
  // reach the next test.
  VazararovFadeManager::EndAndDestroy();
}

}  // namespace
}  // namespace tunora
