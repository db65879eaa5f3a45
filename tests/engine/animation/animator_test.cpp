/*
 * Runs state machines, clips and clip players on a small object tree and checks poses, events and
 * state changes frame by frame. A test builds a controller from plain data, steps the engine and
 * reads the child's position or the notes of a probe component. Thirty frames make one second, so
 * frame counts translate directly into clip times. The probe sits on the animator's own object,
 * where events and state callbacks reach it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_data.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/graphic.h"
#include "tests/support/engine_test.h"

namespace engine {

/// Notes the events and state changes that reach it.
class AnimationProbe : public StateBehaviour {
  COMPONENT(AnimationProbe, StateBehaviour);

 public:
  void Note(const std::string& text) { notes.push_back(text); }
  // Destroys the object from inside one of its own events, the hardest moment for the animator
  // that is raising it.
  void Vanish() { Owner().DestroyImmediate(); }
  void OnStateEnter(Animator& animator) override { Note("enter " + animator.StateName()); }
  void OnStateExit(Animator&) override { Note("exit"); }

  std::vector<std::string> notes;
  Color color;
  int cell = 0;
};

// Tracks and events find their targets by these names. A track naming a field that is not
// described is refused when its clip is made.
DESCRIBE(AnimationProbe) {
  FIELDS(color, cell);
  ACTIONS(Note, Vanish);
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AnimationEvent Note(float time, const char* text) { return {time, "Note", text}; }

// Moves the child's x alone: the 0 picks the first component of "at". The first key leaves out its
// time and so stands at 0.
ClipData Slide(float from, float to) {
  return {.length = 1, .tracks = {{{"Child", "Transform", "at", 0}, {{.value = from}, {.time = 1, .value = to}}}}};
}

// Takes its arguments by value, because the coroutine goes on after the caller's temporaries are
// gone.
Task NoteWhenFinished(Ref<Animator> animator, std::string state) {
  co_await animator->Finished(state);
  animator->GetComponent<AnimationProbe>()->Note("finished");
}

class AnimatorTest : public EngineTest {
 protected:
  void Load(AnimatorData data) { m_animator->SetController(MakeController(std::move(data))); }
  float X() const { return m_child->GetTransform().LocalPosition().x; }
  // Empties the list while returning it, so the next check sees only what was noted since.
  std::vector<std::string> TakeNotes() { return std::exchange(m_probe->notes, {}); }

  // The order of these members matters: the child needs its parent, and the components need the
  // object.
  Ref<GameObject> m_object = GameObject::Create("Animated");
  Ref<GameObject> m_child = GameObject::Create("Child", m_object);
  Ref<AnimationProbe> m_probe = m_object->AddComponent<AnimationProbe>();
  Ref<Animator> m_animator = m_object->AddComponent<Animator>();
};

TEST_F(AnimatorTest, TracksGlideOrSwitchAndLeaveTheRestAlone) {
  m_child->GetTransform().SetLocalPosition(Vec3(0, 0, 7));
  m_probe->color = Color::GRAY;
  const std::vector<AnimationTrack> tracks{
      {{"Child", "Transform", "at"}, {{.value = {0, 0}}, {.time = 1, .ease = Ease::InQuad, .value = {8, 4}}}},
      {{"", "AnimationProbe", "color", 3}, {{.value = 1}, {.time = 1, .value = 0}}},
      {{"", "AnimationProbe", "cell"}, {{.value = 2}, {.time = 1, .value = 6}}},
      {{"Child"}, {{.value = true}, {.time = 1, .value = false}}},
      {{"Absent"}, {{.value = true}}}};
  Load({{{"Only", {.length = 1, .tracks = tracks}}}});

  StepFrames(15);
  EXPECT_NEAR(glm::distance(m_child->GetTransform().WorldPosition(), Vec3(2, 1, 7)), 0, 1e-4);
  EXPECT_NEAR(m_probe->color.a, 0.5, 1e-4);
  EXPECT_EQ(m_probe->cell, 2);
  EXPECT_TRUE(m_child->IsActiveSelf());
  StepFrames(15);
  EXPECT_EQ(m_probe->color, Color::GRAY.WithAlpha(0));
  EXPECT_EQ(m_probe->cell, 6);
  EXPECT_FALSE(m_child->IsActiveSelf());
}

TEST_F(AnimatorTest, EveryPassedEventIsRaisedOnceAndInOrderAtAnySpeed) {
  // Listed out of order on purpose; they have to be raised by time. Two of them lie on the very
  // edges of the clip, at 0 and at its full length.
  const std::vector<AnimationEvent> events{Note(0.2f, "end"), Note(0, "start"), Note(0.1f, "middle")};
  Load({{{"Once", {.length = 0.2f, .events = events}},
         {"Loop", {.length = 0.2f, .isLooping = true, .events = events}}}});
  // At 1000 a single frame passes the whole clip, and at 0.37 it takes 0.2 / 0.37 ≈ 0.54 seconds.
  // Either way each event is due once.
  for (const float speed : {1.f, 0.37f, 1000.f}) {
    m_animator->SetSpeed(speed);
    m_animator->PlayFrom("Once", 0);
    StepSeconds(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "middle", "end")) << speed;
  }

  m_animator->SetSpeed(0);
  // Half of the clip is 0.1 seconds, exactly where "middle" lies. At speed 0 it is not raised yet.
  m_animator->PlayFrom("Loop", 0.5f);
  StepFrames(3);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // One frame now covers 10 / 30 ≈ 0.33 seconds, from 0.1 to 0.43. That passes middle at 0.1, end
  // and start at 0.2, middle at 0.3, and end and start at 0.4.
  m_animator->SetSpeed(10);
  StepFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("middle", "end", "start", "middle", "end", "start"));
}

// Once an event changes the state, the rest of the old state's events are dropped, even those due
// in the same frame.
TEST_F(AnimatorTest, AnEventMayChangeTheStateOrDestroyTheObject) {
  Load({{{"First", {.length = 1, .events = {{0.1f, "Play", "Second"}, Note(0.2f, "dropped")}}},
         {"Second", {.length = 1, .events = {{0, "Unheard"}, {0.1f, "Vanish"}, {0.2f, "Unheard"}}}}}});
  m_animator->SetSpeed(1000);
  StepFrames();
  EXPECT_EQ(m_animator->StateName(), "Second");
  EXPECT_THAT(TakeNotes(), IsEmpty());
  StepFrames(2);
  EXPECT_FALSE(m_object);
  // One error for two "Unheard" events: the first has no receiver and is reported, the second
  // comes after the object is destroyed and is never raised.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Unheard")));
}

TEST_F(AnimatorTest, PlayIsReadableAtOnceAndActivationStartsTheDefault) {
  Load({{{"Empty"}, {"Move", Slide(0, 10)}}});
  StepFrames();
  // A state without a clip counts as finished at once.
  EXPECT_EQ(m_animator->NormalizedTime(), 1);

  m_animator->PlayFrom("Move", 0.5f);
  // Playing the state that is already running does not restart it, so the position of 0.5 stays.
  m_animator->Play("Move");
  EXPECT_EQ(m_animator->NormalizedTime(), 0.5f);
  m_animator->SetEnabled(false);
  // No time passes while disabled. Half a second, or 15 frames, is therefore still left
  // afterwards: after 14 nothing is finished, after 16 it is.
  StepFrames(10);
  m_animator->SetEnabled(true);
  StartGlobalTask(NoteWhenFinished(m_animator, "Move"));
  StepFrames(14);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  StepFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("finished"));
  // The same call does restart a state that has run to its end.
  m_animator->Play("Move");
  EXPECT_EQ(m_animator->NormalizedTime(), 0);

  // Play on an inactive object survives if it is activated again at once, but after a frame spent
  // inactive the activation starts the default state, "Empty".
  for (const auto& [frames, state] : {std::pair(0, "Move"), std::pair(1, "Empty")}) {
    m_object->SetActive(false);
    m_animator->Play("Move");
    StepFrames(frames);
    m_object->SetActive(true);
    EXPECT_EQ(m_animator->StateName(), state);
  }
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndTellBehaviours) {
  using enum AnimatorCondition::Test;
  // Target states are indices into this list: 0 is Wait, 1 is Act and 2 is Halt. Only Act names
  // the probe as its behaviour, so entering Wait or Halt leaves no note.
  Load({.states = {{"Wait", {}, {{.conditions = {{"go"}, {"level", Greater, 1}}, .targetState = 1}}},
                   {"Act", Slide(0, 10), {{.waitsForEnd = true, .targetState = 0}}, {"AnimationProbe"}},
                   {"Halt"}},
        .anyStateTransitions = {{.conditions = {{"isStop"}}, .targetState = 2}}});
  m_animator->SetTrigger("go");
  // Both conditions must hold. The trigger stays set while the level is too low, so raising the
  // level later is enough to move on.
  StepFrames(2);
  EXPECT_EQ(m_animator->StateName(), "Wait");
  m_animator->SetInteger("level", 2);
  StepFrames(30);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(m_animator->StateName(), "Act");
  StepFrames(5);
  EXPECT_EQ(m_animator->StateName(), "Wait");
  EXPECT_THAT(TakeNotes(), ElementsAre("enter Act", "exit"));
  m_animator->SetBool("isStop", true);
  StepFrames();
  EXPECT_EQ(m_animator->StateName(), "Halt");
}

TEST_F(AnimatorTest, AnOverrideBelongsToOneAnimatorAndItsClones) {
  Load({{{"Move", Slide(0, 10)}}});
  // Cloned before the override is set and so keeps the original clip, ending at 10; the clone made
  // afterwards carries the override and ends at -10.
  const Ref<GameObject> plain = m_object->Clone();
  const Shared<AnimationClip> clip = MakeClip(Slide(0, -10));
  clip->AddEvent(Note(0, "wake"));
  // Adding an equal event again has no effect, as the single "wake" at the end shows.
  clip->AddEvent(Note(0, "wake"));
  m_animator->SetOverride(0, clip);
  const Ref<GameObject> overridden = m_object->Clone();
  StepFrames(30);
  EXPECT_EQ(X(), -10);
  EXPECT_EQ(overridden->Child(0).GetTransform().LocalPosition().x, -10);
  EXPECT_EQ(plain->Child(0).GetTransform().LocalPosition().x, 10);
  EXPECT_THAT(TakeNotes(), ElementsAre("wake"));
}

TEST_F(AnimatorTest, TheClipPlayerWaitsToBeAskedAndSkipsToItsLastEvent) {
  ClipData clip = Slide(5, 10);
  clip.events = {Note(0.5f, "middle"), Note(1, "end")};
  // The clips are set through the component's field description, as a layout would. The cast has
  // to name the field's exact type, since nothing checks it.
  const Ref<ClipPlayer> player = m_object->AddComponent<ClipPlayer>();
  *static_cast<Shared<AnimatorController>*>(player->GetComponentType().FindField("clips")->in(*player)) =
      MakeController({{{"open", clip}}});
  StepFrames(2);
  EXPECT_EQ(X(), 0);

  player->PlayDefault();
  // Six frames are 0.2 seconds, so x is 5 + 5 × 0.2 = 6.
  StepFrames(6);
  EXPECT_NEAR(X(), 6, 1e-4);
  // The jump from 0.2 seconds to the end raises the event at 1 but not "middle" at 0.5, which was
  // skipped over.
  player->SkipToEnd("open");
  StepFrames();
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_THAT(TakeNotes(), ElementsAre("end"));
}

// The expected numbers and notes mirror the prefab Tests/Animated, so the two have to be changed
// together.
TEST_F(AnimatorTest, PlaysWhatALayoutSaysInTheShortForm) {
  const Ref<Animator> animator = Instantiate<Animator>(Resources::Load<Prefab>("Tests/Animated"), m_object);
  const Ref<AnimationProbe> probe = animator->GetComponent<AnimationProbe>();
  const Ref<GameObject> panel = animator->Owner().Find("Panel");
  animator->SetTrigger("go");
  animator->SetInteger("level", 2);
  StepFrames(15);
  EXPECT_NEAR(panel->GetTransform().LocalScale().y, 0.5, 1e-4);
  EXPECT_NEAR(panel->GetComponentInChildren<Graphic>()->Color().a, 0.5, 1e-4);
  EXPECT_NEAR(probe->color.r, 0.5, 1e-4);
  StepSeconds(2);
  EXPECT_FALSE(panel->Child(0).IsActiveSelf());
  EXPECT_EQ(panel->GetTransform().AnchoredPosition().x, -40);
  EXPECT_THAT(probe->notes, ElementsAre("begun", "ended", "7", "enter Close"));
}

// Bad data must fail when the clip or controller is made, not while it plays. The cases are an
// unknown component, an unknown field, a component index out of range, an address that is wholly
// empty, and a transition to state 1 where state 0 is the only one.
TEST(AnimationData, ThatDoesNotFitTheProgramIsRefused) {
  for (const TrackAddress& address : {TrackAddress{"", "Nothing", "at"}, TrackAddress{"", "Transform", "nothing"},
                                      TrackAddress{"", "Transform", "size", 2}, TrackAddress{}}) {
    EXPECT_THROW(MakeClip({.tracks = {{address, {{.value = 1}}}}}), JsonError);
  }
  EXPECT_THROW(MakeController({{{"Only", {}, {{.targetState = 1}}}}}), JsonError);
}

}  // namespace
}  // namespace engine
