/*
 * Turns clip and animator records into playable assets and checks them against the component types
 * of this program. Each track is resolved in place: its keys are sorted, its address becomes a
 * component type and a field, and key values become numbers or assets where the field has such
 * values. Playback can then write fields without looking up names. A controller gets one clip per
 * state, made in the same way. Any fault throws, so the caller gets a whole asset or none.
 */
#include "engine/animation/animation_data.h"

namespace engine {
namespace {

void Require(bool condition, const TrackAddress& address, std::string_view fault) {
  if (condition) return;
  throw JsonError(fmt::format("The track {}/{}.{} {}", address.path, address.component, address.field, fault));
}

// Expects floatCount to be set from the field or axis, and lowers it to the shortest array among
// the keys: a Vec3 track with keys of 3 and 2 numbers writes 2 floats.
void ReadNumbers(AnimationTrack& track) {
  const bool isColor = track.field->type.kind == ValueKind::Color && !track.address.axis;
  for (AnimationTrack::Key& key : track.keys) {
    if (isColor) {
      const auto color = FromJson<Color>(key.value);
      key.numbers = {color.r, color.g, color.b, color.a};
      continue;
    }
    key.numbers = FromJson<Vec4>(key.value);
    // The axes that a key leaves out are left alone.
    if (const JsonArray* axes = key.value.if_array()) track.floatCount = std::min<int>(track.floatCount, axes->size());
  }
}

void Resolve(AnimationTrack& track, ValueResolver* resolver) {
  const TrackAddress& address = track.address;
  Require(!track.keys.empty(), address, "has no keys");
  // WriteTrack finds its place by binary search, so the order matters. Keys of equal time keep
  // their order from the data, and the last of them holds from that time on.
  std::ranges::stable_sort(track.keys, {}, &AnimationTrack::Key::time);
  if (address.component.empty()) {
    for (const auto& key : track.keys) Require(key.value.is_bool(), address, "takes true or false");
    return;
  }

  track.componentType = ComponentType::Find(address.component);
  track.field = track.componentType ? track.componentType->FindField(address.field) : nullptr;
  Require(track.field, address, "names an unknown field");
  const ValueType& type = track.field->type;
  track.floatCount = FloatCountOf(type.kind);
  if (address.axis) {
    // Tested against the whole field's count, before that becomes 1. A field that switches has a
    // count of 0, so any axis on it is refused.
    Require(*address.axis >= 0 && *address.axis < track.floatCount, address, "names an axis that the field lacks");
    track.floatCount = 1;
  }

  if (track.floatCount > 0) return ReadNumbers(track);
  if (type.kind != ValueKind::Asset) return;
  Require(resolver, address, "names assets, which only a pack can find");
  for (AnimationTrack::Key& key : track.keys) {
    if (!key.value.is_null()) key.asset = resolver->ResolveAsset(key.value, type.As<AssetType>());
  }
}

void CheckTargets(const std::vector<AnimatorTransition>& transitions, size_t stateCount) {
  for (const AnimatorTransition& transition : transitions) {
    // A negative target becomes a huge number in the cast, so this one test refuses it too.
    if (static_cast<size_t>(transition.targetState) >= stateCount) throw JsonError("A transition leads to no state");
  }
}

}  // namespace

int FloatCountOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Float: return 1;
    case ValueKind::Vec2: return 2;
    case ValueKind::Vec3: return 3;
    case ValueKind::Vec4:
    case ValueKind::Color: return 4;
    default: return 0;
  }
}

Shared<AnimationClip> MakeClip(ClipData data, ValueResolver* resolver) {
  // Zero is allowed: the clip's constructor then turns looping off, so playback does not wrap by a
  // zero length.
  if (data.length < 0) throw JsonError("A clip has a negative length");
  for (AnimationTrack& track : data.tracks) Resolve(track, resolver);
  return MakeShared<AnimationClip>(std::move(data.tracks), std::move(data.events), data.length, data.isLooping);
}

Shared<AnimatorController> MakeController(AnimatorData data, ValueResolver* resolver) {
  const auto controller = MakeShared<AnimatorController>();
  for (AnimatorData::State& state : data.states) {
    CheckTargets(state.transitions, data.states.size());
    const Shared<AnimationClip> clip = MakeClip(std::move(state.clip), resolver);
    clip->SetName(state.name);
    controller->states.push_back({state.name, clip, std::move(state.transitions), std::move(state.behaviours)});
  }
  CheckTargets(data.anyStateTransitions, data.states.size());
  controller->anyStateTransitions = std::move(data.anyStateTransitions);
  return controller;
}

}  // namespace engine
