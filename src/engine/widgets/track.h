#pragma once

#include "engine/widgets/selectable.h"

namespace engine {

/// The way in which a slider's or scrollbar's value grows.
NAMED_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// What sliders and scrollbars share: parts that are placed, and a finger that is measured, by fractions of a track.
/// A part's track is its parent's rectangle.
class Track : public Selectable, public IDragHandler {
  COMPONENT(Track, Selectable);

 public:
  TrackDirection Direction() const { return m_direction; }

 protected:
  /// Not clamped.
  float FractionAt(const Transform& part, Vec2 screenPoint) const;
  void Place(Transform& part, float from, float to) const;

 private:
  int Axis() const { return m_direction >= TrackDirection::BottomToTop ? 1 : 0; }
  float Directed(float fraction) const;

  TrackDirection m_direction = TrackDirection::LeftToRight;
};

}  // namespace engine
