/*
 * Checks easing curves, single tweens and sequences by stepping the engine and comparing the
 * transform with values worked out by hand. Thirty frames make one second, and the helper for
 * moves uses a linear ease, so half of the time means half of the way. Callbacks write to a list
 * in the fixture, whose order shows what ran and when. Awaiting a tween is covered too, both for
 * one that completes and for one whose target is destroyed.
 */
#include "engine/animation/tweens.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween MoveX(float end, float duration) { return Tweens::MoveX(m_transform, end, duration).SetEase(Ease::Linear); }
  float X() const { return m_transform.LocalPosition().x; }
  // The text is copied into the callback, which runs long after this call has returned.
  Action<> Note(std::string text) {
    return [this, text] { m_notes.push_back(text); };
  }

  Ref<GameObject> m_object = GameObject::Create("Thing");
  Transform& m_transform = m_object->GetTransform();
  std::vector<std::string> m_notes;
};

Task CallAfter(Tween tween, Action<> callback) {
  co_await tween;
  callback();
}

TEST(Ease, FollowsTheStandardCurves) {
  // Some curves leave the range from 0 to 1 on their way, such as 1.0877 for out_back, so results
  // must not be clamped. "step" holds 0 right up to the end.
  const std::tuple<const char*, float, float> cases[] = {
      {"linear", 0.3f, 0.3f},           {"out_quad", 0.5f, 0.75f},
      {"in_out_cubic", 0.75f, 0.9375f}, {"in_sine", 0.5f, 0.29289f},
      {"out_back", 0.5f, 1.0877f},      {"in_out_back", 0.25f, -0.09968f},
      {"out_bounce", 0.5f, 0.765625f},  {"out_bounce", 0.95f, 0.98453f},
      {"out_elastic", 0.5f, 1.015625f}, {"in_out_expo", 0.25f, 0.015625f},
      {"out_circ", 0.5f, 0.86603f},     {"step", 0.99f, 0}};
  for (const auto& [word, t, value] : cases)
    EXPECT_NEAR(ApplyEase(ParseEaseWord(word).value(), t), value, 1e-4) << word;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  const Tween tween = MoveX(100, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
  StartGlobalTask(CallAfter(tween, Note("awaited")));
  StepFrames(14);
  // Set one frame before the delay of 15 frames is over, so the tween starts from 50 and not from
  // 0. After 30 frames it is half way from 50 to 100, at 75, and y keeps its 7.
  m_transform.SetLocalPosition(Vec2(50, 7));
  StepFrames(16);
  EXPECT_NEAR(X(), 75, 1e-3);
  StepFrames(15);
  EXPECT_EQ(m_transform.LocalPosition(), Vec3(100, 7, 0));
  EXPECT_FALSE(tween.IsActive());
  // Gives the awaiting task a further frame to resume in.
  StepFrames();
  EXPECT_THAT(m_notes, ElementsAre("start", "complete", "awaited"));
}

TEST_F(TweenTest, LoopsAndRunsFromTheEnd) {
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 2, 10}, {LoopType::Yoyo, 8, 0}, {LoopType::Incremental, 12, 20}};
  for (const auto& [type, inSecondCycle, atEnd] : cases) {
    m_transform.SetLocalPosition(Vec2(0));
    MoveX(10, 1).SetLoops(2, type);
    // 36 frames are 1.2 seconds, or 0.2 into the second cycle. Restart is at 2 again, Yoyo is on
    // its way back at 8, and Incremental goes on from 10 to 12.
    StepFrames(36);
    EXPECT_NEAR(X(), inSecondCycle, 1e-3);
    StepFrames(24);
    EXPECT_EQ(X(), atEnd);
  }
  // From jumps to -5 at once and runs back to where x stood, which is the 20 left by the
  // Incremental case.
  MoveX(-5, 1).From();
  EXPECT_EQ(X(), -5);
  StepFrames(30);
  EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, DoesNothingOnceItsTargetIsGone) {
  // With a duration of 0 the setter runs at the first step and destroys the target in the middle
  // of its own tween. After that neither tween may call back, yet the awaiting task still has to
  // be released.
  const Tween tween = Tweens::Run(m_object, 0, 1, 0, [this](float) { m_object->DestroyImmediate(); });
  tween.OnComplete(Note("own"));
  MoveX(10, 0.1f).OnUpdate(Note("update")).OnComplete(Note("other"));
  StartGlobalTask(CallAfter(tween, Note("released")));
  StepSeconds(1);
  EXPECT_THAT(m_notes, ElementsAre("released"));
}

TEST_F(TweenTest, IsCompletedOrKilledByTarget) {
  MoveX(10, 1).OnComplete(Note("killed"));
  StepFrames(15);
  // Killing leaves x where it was, at 5 after half a second, and does not call OnComplete.
  Tweens::KillAll(&m_transform);
  StepFrames(30);
  EXPECT_NEAR(X(), 5, 1e-3);

  const Tween endless = MoveX(20, 0.2f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
  Tweens::Scale(m_transform, 3, 100).OnComplete(Note("completed"));
  StepFrames(100);
  // Completing jumps to the end value and does call back, although the scale had run for just 3.3
  // of its 100 seconds. Even the endless tween is ended this way, at its target of 20.
  Tweens::CompleteAll(&m_transform);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(m_transform.LocalScale(), Vec3(3));
  EXPECT_FALSE(endless.IsActive());
  EXPECT_THAT(m_notes, ElementsAre("completed"));
}

TEST_F(TweenTest, ASequenceThatRewindsItselfCanBePlayedAgain) {
  const Sequence sequence(m_object);
  // The move takes the first second with the scale joined to its start, the pause lasts until 2,
  // the callback follows, and the last move ends at 3. At 75 frames, or 2.5 seconds, x is half way
  // from 10 to 30.
  sequence.Append(MoveX(10, 1).OnStart(Note("first"))).Join(Tweens::Scale(m_transform, 2, 0.5f));
  sequence.AppendInterval(1).AppendCallback(Note("between")).Append(MoveX(30, 1));
  // KeepAlive lets the sequence outlast its completion; the second Restart depends on that. The
  // rewind puts position and scale back, which the checks at the top of the loop rely on.
  sequence.KeepAlive().Pause().OnComplete([sequence] { sequence.Rewind(); });
  for (int play = 0; play < 2; ++play) {
    StepFrames(5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(m_transform.LocalScale(), Vec3(1));
    sequence.Restart();
    StepFrames(75);
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_EQ(m_transform.LocalScale(), Vec3(2));
    StepFrames(15);
  }
  EXPECT_THAT(m_notes, ElementsAre("first", "between", "first", "between"));
}

TEST_F(TweenTest, ASequenceLoops) {
  for (const auto& [type, x] : {std::pair(LoopType::Restart, 5), std::pair(LoopType::Yoyo, 20)}) {
    m_transform.SetLocalPosition(Vec2(0));
    const Tween loop = Sequence(m_object).Append(MoveX(10, 1)).Append(MoveX(30, 1)).SetLoops(Tween::ENDLESS, type);
    // One cycle lasts 2 seconds, so this is 0.5 into the second: Restart is at 5 again, and Yoyo
    // has come back from 30 to 20. 60 frames later both run forwards in the third cycle, at 5.
    StepFrames(75);
    EXPECT_NEAR(X(), x, 1e-3);
    StepFrames(60);
    EXPECT_NEAR(X(), 5, 1e-3);
    // An endless loop would otherwise go on moving x during the next case.
    loop.Kill();
  }
}

TEST_F(TweenTest, FadesAndTintsTheColourThatCodeReads) {
  const Ref<Image> image = m_object->AddComponent<Image>();
  const Ref<CanvasGroup> group = m_object->AddComponent<CanvasGroup>();
  Sequence(m_object).Append(Tweens::Tint(image, Color::GRAY, 0.5f)).Append(Tweens::Fade(image, 0.25f, 0.5f));
  Tweens::Fade(group, 0.5f, 1);
  // Both halves of the sequence have run by now. The fade changes just the alpha, so the grey of
  // the tint before it remains.
  StepFrames(30);
  EXPECT_EQ(image->Color(), Color::GRAY.WithAlpha(0.25f));
  EXPECT_EQ(group->Alpha(), 0.5f);
}

TEST_F(TweenTest, JumpsPunchesAndShakesLeaveTheWayAndLandExactly) {
  Tweens::Jump(m_transform, {40, 0, 0}, 8, 2, 2);
  Tweens::PunchScale(m_transform, Vec3(0.1f), 1, 1);
  Tweens::ShakeRotation(m_transform, {0, 0, 30}, 1);
  // A quarter of the jump's 2 seconds is the top of the first of two hops: x = 10, y = 8. The
  // shake is only asked to be away from 0.
  StepFrames(15);
  EXPECT_NEAR(glm::distance(m_transform.LocalPosition(), Vec3(10, 8, 0)), 0, 1e-3);
  EXPECT_NEAR(m_transform.LocalScale().x, 1.1, 1e-3);
  EXPECT_NE(m_transform.LocalRotation(), 0);
  // The end values are compared exactly, so no remainder of the hop, punch or shake may be left
  // behind.
  StepFrames(45);
  EXPECT_EQ(m_transform.LocalPosition(), Vec3(40, 0, 0));
  EXPECT_EQ(m_transform.LocalScale(), Vec3(1));
  EXPECT_EQ(m_transform.LocalEulerAngles(), Vec3(0));
}

}  // namespace
}  // namespace engine
