/*
 * Checks how a gesture's time and direction are judged against a note, and how notes travel to
 * their target. Times are offsets in seconds, negative when early. The travel tests tie the speed
 * setting to a duration and the step number to a point on the path.
 */
#include "rhythm/notes/judgement.h"

#include <gtest/gtest.h>

#include "records/settings/game_setting_dto.h"
#include "rhythm/input/icon_touch.h"
#include "rhythm/notes/note_path.h"

namespace tunora {
namespace {

using enum Judgement::Gesture;

TEST(Judgement, GradesByStrictWindows) {
  using enum MusicalEvaluation;
  // A limit belongs to the next grade: a tap at 0.05 is GREAT, no longer SSS. Flicks are uneven,
  // as 0.2 early has no grade while 0.2 late is BAD. For StoicFlick the best window lies late, so
  // 0.07 is SSS but 0.02 just GREAT.
  const struct {
    Judgement::Gesture gesture;
    float delta;
    std::optional<MusicalEvaluation> grade;
  } cases[] = {
      {Tap, -0.049f, SSS},        {Tap, 0.05f, GREAT},        {Tap, -0.1f, NICE},       {Tap, 0.124f, NICE},
      {Tap, 0.125f, BAD},         {Tap, -0.149f, BAD},        {Flick, -0.2f, {}},       {Flick, -0.19f, GREAT},
      {Flick, -0.099f, SSS},      {Flick, 0.1f, GREAT},       {Flick, 0.15f, NICE},     {Flick, 0.2f, BAD},
      {StoicFlick, 0.02f, GREAT}, {StoicFlick, -0.04f, NICE}, {StoicFlick, 0.07f, SSS}, {StoicFlick, 0.16f, NICE},
  };
  for (const auto& [gesture, delta, grade] : cases) EXPECT_EQ(Judgement::Grade(gesture, delta), grade) << delta;
}

TEST(Judgement, OpensAndClosesEachWindow) {
  const struct {
    Judgement::Gesture gesture;
    float opens;
    float closes;
  } cases[] = {{Tap, -0.15f, 0.15f}, {Flick, -0.25f, 0.25f}, {StoicFlick, -0.15f, 0.25f}};
  // Both limits are strict: a note is not yet in range at the opening moment, and not yet out of
  // range at the closing one.
  for (const auto& [gesture, opens, closes] : cases) {
    EXPECT_FALSE(Judgement::IsInRange(gesture, 0, opens));
    EXPECT_TRUE(Judgement::IsInRange(gesture, 0, opens + 0.001f));
    EXPECT_FALSE(Judgement::IsOutOfRange(gesture, 0, closes));
    EXPECT_TRUE(Judgement::IsOutOfRange(gesture, 0, closes + 0.001f));
  }
}

TEST(Judgement, TakesAFlickThatIsAtMostAnEighthOfATurnOff) {
  using enum SwipeDirection;
  // Down is negative y. A diagonal such as (11, -11) still counts as Down, but (10, 10) is not
  // taken as Right although (11, 10) is. A required None matches no swipe.
  const struct {
    Vec2 movement;
    SwipeDirection required;
    bool isTaken;
  } cases[] = {
      {{0, -11}, Down, true},  {{-11, -11}, Down, true}, {{11, -11}, Down, true},  {{11, 0}, Down, false},
      {{-11, 11}, Left, true}, {{0, 11}, Left, false},   {{10, 10}, Right, false}, {{11, 10}, Right, true},
      {{0, -11}, None, false}, {{0, 0}, Down, false},
  };
  for (const auto& [movement, required, isTaken] : cases) {
    EXPECT_EQ(Judgement::Matches(required, IconTouch::GetDirection(movement)), isTaken) << movement.x << movement.y;
  }
}

TEST(Judgement, FlicksASlideAndItsTargetTheWayItTravels) {
  using enum SwipeDirection;
  const MidiData slide{.NoteNo = SwipeHex::NOTE_C, .SlideTo = {2, 1, Right}};
  // The link points back to the left, where the slide came from, so the flick that continues its
  // travel is the opposite one, Right.
  const MidiData target{.NoteNo = SwipeHex::NOTE_D, .SlideFrom = {1, 0, Left}};
  EXPECT_EQ(Judgement::GetSwipeDirection(slide, true), Right);
  EXPECT_EQ(Judgement::GetSwipeDirection(target, false), Right);
  EXPECT_EQ(Judgement::GetSwipeDirection(target, true), None);
  EXPECT_EQ(Judgement::GetSwipeDirection({.NoteNo = SwipeHex::NOTE_E}, true), Down);
}

TEST(NoteTravel, TakesAsLongAsTheSpeedSettingSays) {
  // Up to 100 the times follow 0.8 + 4.4 * rate: speed 50 has the rate 50 / 99 and takes 3.0222 s.
  // Above 100 each step saves 0.01 s down to 0.6 at 120, and 130 is no faster.
  const std::pair<int, float> cases[] = {{1, 5.2f}, {50, 3.0222f}, {100, 0.8f}, {101, 0.79f}, {120, 0.6f}, {130, 0.6f}};
  for (const auto& [speed, seconds] : cases) {
    GameSettingDTO setting;
    setting.SetMusicSpeed(speed);
    EXPECT_NEAR(RhythmIconTime::GetTimeToTapPoint(setting.MusicSpeedRate()), seconds, 1e-4) << speed;
  }
}

TEST(NoteTravel, HangsBackPassesTheTargetAndStops) {
  const NotePath path({0, 200, 0}, {400, -200, 0});
  // Half the steps to the target cover just a quarter of the width, and the note is 15 above its
  // start before it falls.
  EXPECT_NEAR(path.At(16).x, 100, 1e-3);
  EXPECT_NEAR(path.At(16).y, 215, 1e-3);
  EXPECT_NEAR(glm::distance(path.At(32), Vec3(400, -200, 0)), 0, 1e-3);
  // Step 32 is the target; later steps run past it, and any beyond the last point stay at point
  // 39.
  EXPECT_EQ(path.At(100), path[39]);
}

}  // namespace
}  // namespace tunora
