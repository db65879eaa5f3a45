/*
 * Converts between screen points and fractions of the parent's rectangle along one axis, flipping
 * them for reversed directions.
 */
#include "engine/widgets/track.h"

#include "engine/graphics/raycast.h"

namespace engine {

DESCRIBE(Track) { FIELDS(m_direction); }

float Track::FractionAt(const Transform& part, Vec2 screenPoint) const {
  const Transform& track = part.Owner().Parent()->GetTransform();
  const Rect rect = track.GetRect();
  // A track without length would mean a division by zero.
  if (rect.size[Axis()] <= 0) return 0;
  return Directed((ScreenToLocal(track, screenPoint) - rect.min)[Axis()] / rect.size[Axis()]);
}

void Track::Place(Transform& part, float from, float to) const {
  Vec2 min = part.AnchorMin();
  Vec2 max = part.AnchorMax();
  // Reversal swaps the ends: 0 to 0.3 becomes 1 to 0.7, so they are sorted again. The other axis
  // keeps its anchors.
  min[Axis()] = std::min(Directed(from), Directed(to));
  max[Axis()] = std::max(Directed(from), Directed(to));
  part.SetAnchors(min, max);
}

float Track::Directed(float fraction) const {
  const bool isReversed = m_direction == TrackDirection::RightToLeft || m_direction == TrackDirection::TopToBottom;
  return isReversed ? 1 - fraction : fraction;
}

}  // namespace engine
