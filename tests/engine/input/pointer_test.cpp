/*
 * Feeds raw fingers, keys, wheel turns and system events in and checks which objects hear of them,
 * and in what order. Watch hangs a note-taker on an object, frames are stepped so that the queued
 * input is handed out, and Heard returns the notes taken since it was last asked. Areas are placed
 * by their lower left corner and size, and one added later lies in front. The last test asks
 * colliders directly, without any events.
 */
#include <SDL.h>

#include "engine/input/collider.h"
#include "engine/input/cover.h"
#include "engine/input/event_system.h"
#include "engine/input/key_finger.h"
#include "engine/input/raw_input.h"
#include "engine/platform/system_events.h"
#include "engine/widgets/event_trigger.h"
#include "tests/support/input_test.h"

namespace engine {
namespace {

using Kind = PointerEventKind;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public InputTest {
 protected:
  /// Notes taps on the object, and drags if asked to.
  void Watch(const Ref<GameObject>& object, const std::string& name, bool drags = false) {
    const Ref<EventTrigger> trigger = object->AddComponent<EventTrigger>();
    std::map<Kind, std::string> kinds{{Kind::Down, "down"}, {Kind::Up, "up"}, {Kind::Click, "click"}};
    if (drags) kinds.insert({{Kind::BeginDrag, "begin"}, {Kind::EndDrag, "end"}, {Kind::Drag, "drag"}});
    // The handlers write to the fixture through its pointer, so they must not run after the test
    // has ended. A drag's note also carries how far it moved, which lets tests check the sums.
    for (const auto& [kind, word] : kinds) {
      trigger->On(kind).Add([this, kind, note = name + " " + word](const PointerEvent& event) {
        m_heard.push_back(kind == Kind::Drag ? fmt::format("{} {},{}", note, event.delta.x, event.delta.y) : note);
      });
    }
  }
  // Empties the list as it reads it, so each expectation covers just what happened since the one
  // before.
  std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

  std::vector<std::string> m_heard;
};

TEST_F(PointerTest, MovesOfOneFrameAreOneDragAndUpComesBeforeTheEndOfIt) {
  Watch(AddArea({0, 0}, {100, 100}), "pad", true);
  RawInput::FingerDown(0, {90, 50});
  RawInput::FingerMove(0, {96, 50});
  RawInput::FingerMove(0, {102, 53});
  RawInput::FingerUp(0);
  StepFrames();
  // All four inputs came before this frame, yet it hands out the press alone; the rest waits for
  // the next one.
  EXPECT_THAT(Heard(), ElementsAre("pad down"));
  StepFrames();
  // The two moves add up from 90, 50 to 102, 53. No click follows, as the finger was lifted beyond
  // the pad's edge at 100.
  EXPECT_THAT(Heard(), ElementsAre("pad begin", "pad drag 12,3", "pad up", "pad end"));
}

TEST_F(PointerTest, TwoTapsWithinOneFrameAreBothHeard) {
  Watch(AddArea({0, 0}, {100, 100}), "pad");
  for (int i = 0; i < 2; ++i) {
    RawInput::FingerDown(0, {50, 50});
    RawInput::FingerUp(0);
  }
  // A press and its release take a frame each, so two taps need four.
  StepFrames(4);
  EXPECT_THAT(Heard(), ElementsAre("pad down", "pad up", "pad click", "pad down", "pad up", "pad click"));
}

TEST_F(PointerTest, ADragPastTheThresholdTakesThePressFromARow) {
  const Ref<GameObject> list = AddArea({0, 0}, {200, 200});
  Watch(list, "list", true);
  Watch(AddArea({0, 0}, {200, 100}, list), "row");
  EventSystem::SetDragThreshold(15);

  // Moves 14, within the threshold of 15, so it is still a tap on the row. The second try moves 16
  // and becomes a drag.
  DragFinger({50, 50}, {50, 64}, 1);
  LiftFinger();
  EXPECT_THAT(Heard(), ElementsAre("row down", "row up", "row click"));
  DragFinger({50, 50}, {50, 66}, 1);
  LiftFinger();
  // The row does not listen for drags, so the drag goes to the list it lies in. The row's press is
  // released without a click, since the list has taken the finger over.
  EXPECT_THAT(Heard(), ElementsAre("row down", "list begin", "row up", "list drag 0,16", "list end"));
}

TEST_F(PointerTest, ACoverHidesWhatIsBehindItAndItsOwnAncestors) {
  const Ref<GameObject> page = AddArea({0, 0}, {200, 200});
  Watch(page, "page");
  Watch(AddArea({0, 0}, {100, 100}, page), "button");
  // Added last, so it lies over the button. A press on a plain child would pass up to the page, as
  // a row's drag does to its list, but a cover stops that as well.
  AddArea({0, 0}, {200, 200}, page)->AddComponent<Cover>();
  Tap({50, 50});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, APressThatIsInterruptedIsReleasedWithoutAClick) {
  Watch(AddArea({0, 0}, {100, 100}), "pad");
  // Everything cancelled, events turned off, and a new area put over the pad. The last one stays
  // in place and would block further presses, so it has to come last.
  const Action<> interruptions[] = {&RawInput::CancelAll, [] { EventSystem::SetEnabled(false); },
                                    [this] { AddArea({0, 0}, {100, 100}); }};
  for (const Action<>& interrupt : interruptions) {
    // Undoes the second interruption, which would otherwise leave events off for the third.
    EventSystem::SetEnabled(true);
    // With no steps the finger lands and stays down without moving.
    DragFinger({50, 50}, {50, 50}, 0);
    interrupt();
    LiftFinger();
    EXPECT_THAT(Heard(), ElementsAre("pad down", "pad up"));
  }
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnObject) {
  const Ref<GameObject> pad = AddArea({0, 0}, {100, 100});
  // Added before the notes, so it runs first: the pad is gone before its "down" can be noted, and
  // nothing later in the gesture may reach it.
  pad->AddComponent<EventTrigger>()->On(Kind::Down).Add([pad](const PointerEvent&) { pad->DestroyImmediate(); });
  Watch(pad, "pad", true);
  DragFinger({10, 10}, {90, 90});
  LiftFinger();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, WithoutMultiTouchASecondFingerStaysIgnored) {
  Watch(AddArea({0, 0}, {100, 100}), "left");
  Watch(AddArea({100, 0}, {100, 100}), "right");
  Input::SetMultiTouchEnabled(false);
  RawInput::FingerDown(0, {50, 50});
  RawInput::FingerDown(1, {150, 50});
  StepFrames();
  LiftFinger();
  // By now the first finger is gone, but the second was ignored when it landed and must not be
  // taken up halfway, so "right" hears nothing.
  RawInput::FingerUp(1);
  StepFrames();
  EXPECT_THAT(Heard(), ElementsAre("left down", "left up", "left click"));
}

TEST_F(PointerTest, TheWheelIsAPinchWhoseFingersLandSpreadAndLiftWithoutReachingAControl) {
  Watch(AddArea({0, 0}, {800, 600}), "area");
  RawInput::Wheel({400, 300}, 1);
  std::vector<TouchPhase> phases;
  std::vector<float> spans;
  // The first frame is let in without a touch, because the wheel's fingers appear only once a
  // frame has run. The limit of 8 keeps a pinch that does not end from looping for good.
  for (int frame = 0; frame < 8 && (frame == 0 || Input::TouchCount() > 0); ++frame) {
    StepFrames();
    if (Input::TouchCount() == 0) break;
    const std::vector<Touch>& touches = Input::Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_TRUE(Input::IsWheelPinch());
    // The fingers spread evenly about the point where the wheel was turned.
    EXPECT_EQ((touches[0].position + touches[1].position) / 2.0f, Vec2(400, 300));
    phases.push_back(touches[0].phase);
    spans.push_back(glm::distance(touches[0].position, touches[1].position));
  }
  // A landing, at least one move and a lift.
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases.front(), TouchPhase::Began);
  EXPECT_EQ(phases.back(), TouchPhase::Ended);
  EXPECT_GT(spans.back(), spans.front()) << "a notch up spreads the fingers";
  EXPECT_TRUE(std::ranges::is_sorted(spans));
  EXPECT_THAT(Heard(), IsEmpty());
  StepFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::IsWheelPinch());

  RawInput::Wheel({400, 300}, -20);  // however far down, the fingers never cross
  for (int frame = 0; frame < 8; ++frame) {
    StepFrames();
    if (Input::TouchCount() == 2) EXPECT_GT(Input::Touches()[1].position.x, Input::Touches()[0].position.x);
  }
}

TEST_F(PointerTest, TheMouseIsAFingerAndEscapeTheBackKey) {
  // The position's x is left at 0. System events count y from the top and touches from the bottom,
  // so 20 becomes 700 on a screen 720 high.
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .y = 20}};
  SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_ESCAPE}}};
  SystemEvents::Raw().Emit(click);
  SystemEvents::Raw().Emit(escape);
  StepFrames();
  EXPECT_EQ(Input::Touches().at(0).position, Vec2(0, 700));
  EXPECT_TRUE(Input::WasBackPressed());

  // No key-up came in between, so this stands for the key being held.
  SystemEvents::Raw().Emit(escape);
  StepFrames();
  EXPECT_FALSE(Input::WasBackPressed()) << "a held key repeats only in a text";
}

TEST_F(PointerTest, AKeyLandsAFingerAndOtherKeysFlickIt) {
  const Ref<GameObject> lane = AddArea({0, 0}, {200, 200});
  Watch(lane, "lane", true);
  const Ref<KeyFinger> finger = lane->AddComponent<KeyFinger>();
  finger->SetKey("D");
  finger->AddFlick("Up", {0, 1});
  finger->AddFlick("Left", {-1, 0});

  RawInput::KeyDown("D");
  StepFrames(3);
  EXPECT_THAT(Heard(), ElementsAre("lane down"));
  // Both keys go down before the next frame, so their directions join into one diagonal flick.
  RawInput::KeyDown("Up");
  RawInput::KeyDown("Left");
  StepFrames(3);
  // Two steps of 20 on each axis, up and to the left, then a small step of 6 back.
  EXPECT_THAT(Heard(), ElementsAre("lane begin", "lane drag -20,20", "lane drag -20,20", "lane drag 6,-6"));
  RawInput::KeyUp("D");
  StepFrames();
  // The finger is still over the lane when the key is let go, so a click comes even after the
  // drag.
  EXPECT_THAT(Heard(), ElementsAre("lane up", "lane click", "lane end"));

  // Lies over the lane at the same place. The key must then press neither the hidden lane nor the
  // dialog.
  Watch(AddArea({0, 0}, {200, 200}), "dialog");
  RawInput::KeyDown("D");
  StepFrames(3);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, CollidersAreFoundByShapeNearestFirst) {
  const auto box = GameObject::Create("Box")->AddComponent<BoxCollider>();
  box->SetSize({10, 10});
  box->SetOffset({5, 5});
  // The box reaches from 0 to 10 with its offset, and the scale makes it 0 to 20. Its depth is
  // scaled to nothing, which must not keep it from being found.
  box->GetTransform().SetLocalScale({2, 2, 0});
  const auto circle = GameObject::Create("Circle")->AddComponent<CircleCollider>();
  circle->SetRadius(5);
  circle->GetTransform().SetLocalPosition(Vec3(0, 0, -1));
  const auto notched = GameObject::Create("Notched")->AddComponent<PolygonCollider>();
  notched->SetPoints({{0, 0}, {30, 0}, {30, 30}, {15, 10}, {0, 30}});
  notched->GetTransform().SetLocalPosition(Vec3(0, 0, 1));

  // The distance from the circle's middle is about 4.2, within its radius of 5. The order follows
  // z, -1, 0 and 1, not the order of creation; at 4, 4 the distance is about 5.7 and the circle
  // drops out.
  EXPECT_THAT(Collider::AllAt({3, 3}), ElementsAre(circle, box, notched));
  EXPECT_THAT(Collider::AllAt({4, 4}), ElementsAre(box, notched));
  // Inside the box's 20 but in the polygon's notch, whose outline dips to y 10 at x 15. A test
  // against its bounding rectangle would wrongly find it.
  EXPECT_THAT(Collider::AllAt({15, 19}), ElementsAre(box));
  box->SetActive(false);
  EXPECT_FALSE(Collider::At({15, 19}));
}

}  // namespace
}  // namespace engine
