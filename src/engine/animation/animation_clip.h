#pragma once

#include "engine/animation/ease.h"
#include "engine/core/component_type.h"
#include "engine/core/record.h"

namespace engine {

/// What a track writes: "Panel/Image.color.a" is a path, a component, a field and an axis.
struct TrackAddress {
  /// From the animated object; empty for that object itself.
  std::string path;
  /// Empty for the object's active flag.
  std::string component;
  std::string field;
  std::optional<int> axis;

  RECORD_FIELDS(path, component, field, axis)
};

/// One field's values over time. Vectors, colours and floats glide from key to key; everything else switches.
struct AnimationTrack {
  struct Key {
    float time = 0;
    /// Of the way from the key before.
    Ease ease = Ease::Linear;
    /// As written; `numbers` or `asset` holds what it means, for the fields that have such values.
    Json value;
    Vec4 numbers{0};
    Shared<Asset> asset;

    RECORD_FIELDS(time, ease, value)
  };

  TrackAddress address;
  /// In time order, never empty.
  std::vector<Key> keys;

  // Found from the address when the clip is decoded.
  const ComponentType* componentType = nullptr;
  const ComponentField* field = nullptr;
  /// How many floats it writes, from the axis on; 0 for a track that switches.
  int floatCount = 0;

  RECORD_FIELDS(address, keys)
};

/// A call of a described operation as the clip passes a moment.
struct AnimationEvent {
  float time = 0;
  std::string action;
  /// Null, or a number or text.
  Json argument;
  /// The object whose components receive it, from the animated one.
  std::string path;

  RECORD_FIELDS(time, action, argument, path)
  bool operator==(const AnimationEvent&) const = default;
};

/// Tracks and events on a time line. See docs/animation.md for the file form.
class AnimationClip : public Asset {
 public:
  AnimationClip() = default;
  AnimationClip(std::vector<AnimationTrack> tracks, std::vector<AnimationEvent> events, float length, bool isLooping);

  /// In seconds.
  float Length() const { return m_length; }
  bool IsLooping() const { return m_isLooping; }
  const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
  /// In time order.
  const std::vector<AnimationEvent>& Events() const { return m_events; }

  /// Every player of this clip gets it. An event that the clip has already is not added again.
  void AddEvent(AnimationEvent event);
  Shared<AnimationClip> Copy() const { return MakeShared<AnimationClip>(*this); }

 private:
  std::vector<AnimationTrack> m_tracks;
  std::vector<AnimationEvent> m_events;
  float m_length = 0;
  bool m_isLooping = false;
};

}  // namespace engine
