/*
 * Plays a clip on an object and its surroundings: it keeps the time, writes tracks into component
 * fields and raises the events that were passed. ClipScheduler visits the enabled playbacks in the
 * animation phase, then poses those whose clip has started but has no pose yet, and does so again
 * in the layout phase. Writing a pose or raising an event can run code that starts or stops a clip
 * or destroys the component. The loops therefore walk copies or held clips, and check IsAlive and
 * m_startCount between steps.
 */
#include "engine/animation/clip_playback.h"

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// Without it, six steps of 1/30 s could fall short of a clip of 0.2 s.
constexpr double MARGIN = 1e-5;

/// In the order of their enabling.
std::vector<Ref<ClipPlayback>> s_playbacks;

Ref<GameObject> FindFrom(Ref<GameObject> object, std::string_view path) {
  while (object && (path == ".." || path.starts_with("../"))) {
    object = object->Parent();
    // Takes off "../", or a bare ".." of two characters at the end: "../../Door" climbs twice and
    // leaves "Door" to be found from there.
    path.remove_prefix(std::min<size_t>(path.size(), 3));
  }
  return object && !path.empty() ? object->Find(path) : object;
}

bool IsOfType(const Component& component, const ComponentType* wanted) {
  const ComponentType* type = &component.GetComponentType();
  while (type && type != wanted) type = type->Base();
  return type != nullptr;
}

Ref<Component> FindTarget(const Ref<GameObject>& root, const AnimationTrack& track) {
  const Ref<GameObject> object = FindFrom(root, track.address.path);
  if (!object) return nullptr;
  if (!track.componentType) return &object->GetTransform();
  for (const auto& component : object->Components()) {
    if (IsOfType(*component, track.componentType)) return component.get();
  }
  return nullptr;
}

void WriteTrack(const AnimationTrack& track, float time, Component& target) {
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &AnimationTrack::Key::time);
  const AnimationTrack::Key& key = next == track.keys.begin() ? *next : *(next - 1);
  if (!track.field) return target.SetActive(key.value.as_bool());

  void* field = track.field->in(target);
  if (track.floatCount > 0) {
    Vec4 numbers = key.numbers;
    if (next != track.keys.begin() && next != track.keys.end()) {
      // The ease of the later key shapes the way to it. With linear ease, keys of 10 at 1 s and 20
      // at 3 s give 15 at 2 s. The divisor is above 0, because upper_bound puts the later key
      // after the time and the other at or before it.
      numbers += (next->numbers - numbers) * ApplyEase(next->ease, (time - key.time) / (next->time - key.time));
    }
    std::copy_n(&numbers.x, track.floatCount, static_cast<float*>(field) + track.address.axis.value_or(0));
  } else if (track.field->type.kind == ValueKind::Asset) {
    track.field->type.As<AssetType>().set(field, key.asset);
  } else {
    ReadValue(track.field->type, field, key.value);
  }
  target.OnFieldsChanged();
}

void Raise(const AnimationEvent& event, const Ref<GameObject>& root) {
  // Gathered before any call, since an action may change the object's components. Each reference
  // is tested again at its turn, in case an earlier receiver destroyed it.
  std::vector<Ref<Component>> receivers;
  if (const Ref<GameObject> object = FindFrom(root, event.path)) {
    for (const auto& component : object->Components()) {
      if (component->GetComponentType().FindAction(event.action)) receivers.emplace_back(component.get());
    }
  }
  if (receivers.empty()) return Log::Error("Nothing receives the clip event {} of {}", event.action, root->Path());
  for (const Ref<Component>& receiver : receivers) {
    if (receiver) RunGuarded([&] { receiver->CallAction(event.action, event.argument); });
  }
}

}  // namespace

struct ClipScheduler {
  template <class Visit>
  static void VisitAll(Visit visit) {
    // Walks a copy, because a visit can enable or disable playbacks and so change the list.
    for (const Ref<ClipPlayback>& playback : std::vector(s_playbacks)) {
      if (playback && playback->IsActiveAndEnabled()) RunGuarded([&] { visit(*playback); });
    }
  }

  static void Animate() {
    VisitAll([](ClipPlayback& playback) { playback.OnAnimate(Time::Delta()); });
    PoseLatecomers();
  }

  /// A clip that starts after its turn in the frame must not be drawn in the pose from before.
  static void PoseLatecomers() {
    VisitAll([](ClipPlayback& playback) {
      if (!playback.m_posedTime) playback.WritePose();
    });
  }
};

const FrameHook ANIMATE_HOOK(FramePhase::Animation, &ClipScheduler::Animate);
const FrameHook LATECOMER_HOOK(FramePhase::Layout, &ClipScheduler::PoseLatecomers);

DESCRIBE(ClipPlayback) {}

void ClipPlayback::OnEnable() { s_playbacks.emplace_back(this); }

void ClipPlayback::OnDisable() {
  std::erase_if(s_playbacks, [this](const Ref<ClipPlayback>& playback) { return !playback || playback.Get() == this; });
}

void ClipPlayback::StartClip(Shared<AnimationClip> clip, double time) {
  m_clip = std::move(clip);
  m_targets.assign(m_clip ? m_clip->Tracks().size() : 0, nullptr);
  m_time = std::max(time, 0.0);
  m_posedTime.reset();
  m_hasAdvanced = false;
  ++m_startCount;
}

float ClipPlayback::NormalizedClipTime() const {
  if (!m_clip) return 0;
  if (m_clip->Length() == 0) return m_time > 0 ? 1 : 0;
  const double length = m_clip->Length();
  const auto normalized = static_cast<float>(m_time / length);
  // Within the margin, it reads 1 exactly when the events at the end are raised.
  return m_time + MARGIN >= length ? std::max(normalized, 1.f) : normalized;
}

void ClipPlayback::AdvanceClip(double seconds) {
  if (!m_clip) return;
  // m_hasAdvanced stays as it is, so events at the very start are still due once time moves.
  if (seconds <= 0) return WritePose();

  // The first advance reaches back a margin, so that an event at the start time itself is raised.
  // Later ones begin where the last ended: steps of 0.1 s from 0 cover up to 0.10001, then from
  // there to 0.20001, and no event falls in both.
  const double from = std::exchange(m_hasAdvanced, true) ? m_time + MARGIN : m_time - MARGIN;
  m_time += seconds;
  // Collected before the pose is written, as that may replace m_clip, and raised after it, so that
  // handlers find the new pose in place.
  std::vector<AnimationEvent> events = EventsBetween(from, m_time + MARGIN);
  WritePose();
  RaiseEvents(std::move(events));
}

std::vector<AnimationEvent> ClipPlayback::EventsBetween(double from, double to) const {
  std::vector<AnimationEvent> passed;
  if (m_clip->Events().empty()) return passed;

  const double length = m_clip->Length();
  const auto roundAt = [&](double time) { return m_clip->IsLooping() ? static_cast<int64_t>(time / length) : 0; };
  // Visits each round that the interval touches. With a loop of 2 s, going from 3.9 to 4.1 covers
  // rounds 1 and 2, so events at 2 s and then at 0 s both fall due at 4 s.
  for (int64_t round = roundAt(std::max(from, 0.0)); round <= roundAt(to); ++round) {
    for (const AnimationEvent& event : m_clip->Events()) {
      const double time = static_cast<double>(round) * length + event.time;
      if (time > from && time <= to) passed.push_back(event);
    }
  }
  return passed;
}

void ClipPlayback::RaiseEvents(std::vector<AnimationEvent> events) {
  const int startCount = m_startCount;
  for (const AnimationEvent& event : events) {
    // Being stopped, by deactivation say, does not take back what has been passed.
    if (!IsAlive() || (m_startCount != startCount && m_clip)) return;
    Raise(event, GetObject());
  }
}

void ClipPlayback::WritePose() {
  // Writing an active flag runs hooks, which may start another clip here.
  const Shared<AnimationClip> clip = m_clip;
  if (!clip) return;
  const double length = clip->Length();
  const double within = clip->IsLooping() ? std::fmod(m_time, length) : m_time + MARGIN >= length ? length : m_time;
  const auto time = static_cast<float>(within);
  // A clip held at its end is written once and then leaves its fields alone, until StartClip
  // clears the posed time.
  if (std::exchange(m_posedTime, time) == time) return;

  const int startCount = m_startCount;
  for (size_t i = 0; i < clip->Tracks().size(); ++i) {
    if (!IsAlive() || (m_startCount != startCount && m_clip)) return;
    const AnimationTrack& track = clip->Tracks()[i];
    // If a hook stopped the clip, the rest of the pose is still written, but m_targets is empty by
    // then. Targets are then looked up afresh and not stored.
    const bool isCached = m_clip && m_targets[i];
    const Ref<Component> target = isCached ? m_targets[i] : FindTarget(GetObject(), track);
    if (m_clip && !isCached) m_targets[i] = target;
    if (target) WriteTrack(track, time, *target);
  }
}

}  // namespace engine
