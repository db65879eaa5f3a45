/*
 * Maps pointer events to tracks and passes presses, releases and flicks to the notes. A press
 * picks the nearest target and remembers it for that finger until release, and a drag is read as a
 * flick in one of eight directions. Each track also records which finger last flicked it and which
 * way, which tells a flick that goes on from a new one. While the song is paused, presses and
 * releases go to separate handlers and drags are dropped; in auto mode all three are ignored.
 */
#include "rhythm/input/icon_touch.h"

#include "engine/animation/animator.h"
#include "engine/graphics/raycast.h"
#include "rhythm/notes/musical_notes.h"
#include "rhythm/play/musical.h"
#include "rhythm/play/musical_sound_player.h"

namespace tunora {
namespace {

/// Farther than any touch from any track, in squared pixels.
constexpr float FARTHEST_SQUARED = 999999;

/// 0, 1 or 2, for a movement backwards, none to speak of, and one forwards.
int Third(float movement) { return movement > IconTouch::Threshold ? 2 : movement < -IconTouch::Threshold ? 0 : 1; }

bool IsSongPaused() { return Musical::SI()->MusicalSoundPlayer()->IsPaused(); }

}  // namespace

DESCRIBE(IconTouch) { REQUIRED_FIELDS(m_canvasTransform, m_targets); }

void IconTouch::OnStart() { m_isAutoMode = Musical::SI()->Param()->IsAutoPlay(); }

SwipeDirection IconTouch::GetDirection(Vec2 movement) {
  using enum SwipeDirection;
  // The row goes by x and the column by y: a movement of (12, -3) gives row 2, column 1, so Right,
  // and (-15, 20) gives LeftUp.
  constexpr SwipeDirection BY_X_AND_Y[3][3] = {{LeftDown, Left, LeftUp}, {Down, None, Up}, {RightDown, Right, RightUp}};
  return BY_X_AND_Y[Third(movement.x)][Third(movement.y)];
}

std::optional<int> IconTouch::TrackAt(Vec2 screenPoint) const {
  // The targets' local positions are compared with the point, so it must first leave screen space.
  const Vec2 point = ScreenToLocal(*m_canvasTransform, screenPoint);
  std::optional<int> nearest;
  float least = FARTHEST_SQUARED;
  for (int track = 0; track < TRACK_COUNT; ++track) {
    const Vec2 way = Vec2(m_targets.at(track)->LocalPosition()) - point;
    // Squared distances order the targets just as well without a root. On a tie the lower track
    // stays.
    if (glm::dot(way, way) >= least) continue;
    least = glm::dot(way, way);
    nearest = track;
  }
  return nearest;
}

void IconTouch::OnPointerDown(const PointerEvent& event) {
  if (m_isAutoMode) return;
  const std::optional<int> track = m_downTracks[event.pointerId] = TrackAt(event.position);
  if (!track) return;
  if (IsSongPaused()) {
    Musical::SI()->Notes()->OnPauseMouseDown(*track, event.pointerId);
    return;
  }
  Musical::SI()->Notes()->OnMouseDown(*track, event.pointerId);
  TapEffect(*track);
}

void IconTouch::OnPointerUp(const PointerEvent& event) {
  if (m_isAutoMode) return;
  // Frees the finger's tracks, so that a later touch with the same id doesn't pass for the same
  // flick.
  ReleaseTracks(event.pointerId);
  m_downTracks.erase(event.pointerId);
  if (IsSongPaused()) {
    Musical::SI()->Notes()->OnPauseMouseUp(event.pointerId);
  } else {
    Musical::SI()->Notes()->OnMouseUp(event.pointerId);
  }
}

void IconTouch::OnDrag(const PointerEvent& event) {
  if (m_isAutoMode || IsSongPaused()) return;
  const std::optional<int> downTrack = m_downTracks[event.pointerId];
  const std::optional<int> nearest = TrackAt(event.position);
  if (!nearest && !downTrack) return;
  // A finger that has strayed from all targets still acts on the track where it came down.
  const int track = nearest ? *nearest : *downTrack;

  const SwipeDirection direction = GetDirection(event.delta);
  UsingTrack& lane = m_usingTracks[track];
  if (direction != SwipeDirection::None) {
    // Worked out before Swipe, which overwrites the track's record when the flick is taken.
    const bool isStoic = lane.pointerId == event.pointerId && lane.direction == direction;
    Swipe(track, event.pointerId, direction, isStoic);
    // The track of the press gets the flick too, so a finger that has already slid into the next
    // track can still flick the first.
    if (downTrack && *downTrack != track) Swipe(*downTrack, event.pointerId, direction, isStoic);
  }
  // Stored even when it is None: after right, still, right, the second flick counts as new.
  lane.direction = direction;
}

void IconTouch::Swipe(int track, int pointerId, SwipeDirection direction, bool isStoic) {
  if (!Musical::SI()->Notes()->OnSwipe(track, direction, isStoic)) return;
  // A finger holds one track at a time, so its older records go before the new one is written.
  ReleaseTracks(pointerId);
  m_usingTracks[track] = {pointerId, direction};
}

void IconTouch::ReleaseTracks(int pointerId) {
  for (UsingTrack& lane : m_usingTracks) {
    if (lane.pointerId == pointerId) lane = {};
  }
}

void IconTouch::TapEffect(int track) { m_targets.at(track)->GetComponent<Animator>()->PlayFrom("Punch", 0); }

std::array<Vec3, TRACK_COUNT> IconTouch::PointerPos() const {
  std::array<Vec3, TRACK_COUNT> positions;
  for (int track = 0; track < TRACK_COUNT; ++track) positions[track] = m_targets.at(track)->LocalPosition();
  return positions;
}

}  // namespace tunora
