#pragma once

#include "engine/core/transform.h"
#include "engine/input/pointer_event.h"
#include "rhythm/play/play_types.h"

namespace tunora {

/// The touch surface of the field. It finds each finger's lane, turns drags into flicks, and hands both to the note
/// engine.
class IconTouch : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
  COMPONENT(IconTouch, Component);

 public:
  /// How far a finger must move from one frame to the next to flick, in pixels.
  static constexpr float Threshold = 10;

  static SwipeDirection GetDirection(Vec2 movement);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// Makes the lane's target bounce.
  void TapEffect(int track);
  std::array<Vec3, TRACK_COUNT> PointerPos() const;

 protected:
  void OnStart() override;

 private:
  /// The finger whose flick a lane took last, and the way in which the last drag in that lane went.
  struct UsingTrack {
    std::optional<int> pointerId;
    SwipeDirection direction = SwipeDirection::None;
  };

  /// None when the point is far from every target.
  std::optional<int> TrackAt(Vec2 screenPoint) const;
  void Swipe(int track, int pointerId, SwipeDirection direction, bool isStoic);
  void ReleaseTracks(int pointerId);

  Ref<Transform> m_canvasTransform;
  std::vector<Ref<Transform>> m_targets;

  bool m_isAutoMode = false;
  std::array<UsingTrack, TRACK_COUNT> m_usingTracks;
  /// The lane in which each finger came down, if any.
  std::map<int, std::optional<int>> m_downTracks;
};

}  // namespace tunora
