/*
 * Runs a state machine over a controller's clips, while the base class keeps the time and writes
 * the pose. Play calls, transitions and activation go through Enter, which switches the state and
 * clip at once but leaves the behaviours to be told in OnAnimate. There, a pending entry is
 * announced, at most one transition is taken and announced, and then the clip advances and the
 * behaviours get their update. Hooks and clip events may call back into the animator, so
 * m_entryCount and StartCount are compared afterwards to notice a change.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"

namespace engine {
namespace {

Ref<StateBehaviour> GetOrAddBehaviour(GameObject& object, const std::string& name) {
  const ComponentType* type = ComponentType::Find(name);
  if (!type) throw std::logic_error("There is no state behaviour " + name);
  for (const auto& behaviour : object.GetComponents<StateBehaviour>()) {
    if (&behaviour->GetComponentType() == type) return behaviour;
  }
  std::unique_ptr<Component> component = type->Create();
  // Taken before the object becomes the owner. If the cast fails, the unique_ptr still owns the
  // component and destroys it during the throw.
  const Ref<StateBehaviour> behaviour = dynamic_cast<StateBehaviour*>(component.get());
  if (!behaviour) throw std::logic_error(name + " is not a state behaviour");
  object.AddComponent(std::move(component));
  return behaviour;
}

bool Passes(const AnimatorCondition& condition, double value) {
  switch (condition.test) {
    case AnimatorCondition::Test::Equal: return value == condition.value;
    case AnimatorCondition::Test::NotEqual: return value != condition.value;
    case AnimatorCondition::Test::Less: return value < condition.value;
    case AnimatorCondition::Test::Greater: return value > condition.value;
  }
  return false;
}

}  // namespace

DESCRIBE(StateBehaviour) {}

DESCRIBE(Animator) {
  FIELD("states", m_controller);
  FIELD("overrides", m_overrides);
  FIELD("speed", m_speed);
  ACTIONS(Play, SetTrigger);
}

void Animator::SetController(Shared<AnimatorController> controller) {
  if (m_controller == controller) return;
  m_controller = std::move(controller);
  // Overrides, like the current and announced states, are indices into the old controller, so they
  // must all go before a state of the new one is entered.
  m_overrides.clear();
  Leave();
  if (StateCount() > 0 && Owner().IsActiveInHierarchy()) Enter(0);
}

bool Animator::HasState(std::string_view state) const { return m_controller && m_controller->FindState(state); }

int Animator::StateCount() const { return m_controller ? static_cast<int>(m_controller->states.size()) : 0; }

std::optional<int> Animator::FindStateToPlay(const std::string& state) const {
  const std::optional<int> index = m_controller ? m_controller->FindState(state) : std::nullopt;
  if (!index) Log::Warning("The animator of {} has no state \"{}\"", Owner().Path(), state);
  return index;
}

void Animator::Play(const std::string& state) {
  const std::optional<int> index = FindStateToPlay(state);
  if (!index) return;
  // A looping state is under way however long it has run; any other can be played again once it
  // reaches 1. A state entered on an inactive object is entered anew, which also renews the frame
  // that OnEnable compares.
  const bool isUnderWay = index == m_state && (CurrentClip()->IsLooping() || NormalizedTime() < 1);
  if (!isUnderWay || m_frameEnteredInactive) Enter(*index);
}

void Animator::PlayFrom(const std::string& state, float normalizedTime) {
  if (const auto index = FindStateToPlay(state)) Enter(*index, double{normalizedTime} * ClipOf(*index)->Length());
}

void Animator::PlayFromSeconds(const std::string& state, float seconds) {
  if (const auto index = FindStateToPlay(state)) Enter(*index, seconds);
}

const std::string& Animator::StateName() const {
  static const std::string NONE;
  return m_state ? m_controller->states[*m_state].name : NONE;
}

float Animator::StateLength() const { return CurrentClip() ? CurrentClip()->Length() : 0; }

Until Animator::Finished() {
  // The entry count tells this visit from a later one to the same state, so playing the state
  // afresh also ends the wait.
  return {[self = Ref(this), entry = m_entryCount] {
    return !self || !self->m_state || self->m_entryCount != entry || self->NormalizedTime() >= 1;
  }};
}

Until Animator::Finished(std::string state) {
  return {[self = Ref(this), state = std::move(state), hasCome = false]() mutable {
    if (!self) return true;
    if (self->StateName() != state) return hasCome;
    hasCome = true;
    return self->NormalizedTime() >= 1;
  }};
}

void Animator::SetOverride(int stateIndex, Shared<AnimationClip> clip) {
  if (stateIndex < 0 || stateIndex >= StateCount()) {
    return Log::Error("The animator of {} has no state number {}", Owner().Path(), stateIndex);
  }
  m_overrides.resize(StateCount());
  m_overrides[stateIndex] = std::move(clip);
  if (stateIndex != m_state || ClipOf(stateIndex) == CurrentClip()) return;

  // Carries the progress over as a fraction: 1 s into a clip of 2 s is 0.5, so a new clip of 3 s
  // goes on at 1.5 s. Enter is bypassed, so behaviours see no exit or entry.
  const double progress = StateLength() > 0 ? NormalizedTime() : 0;
  StartClip(ClipOf(stateIndex), progress * ClipOf(stateIndex)->Length());
  m_isAtEnd = false;
}

Shared<AnimationClip> Animator::ClipOf(int stateIndex) const {
  if (stateIndex < 0 || stateIndex >= StateCount()) return nullptr;
  const bool isOverridden = stateIndex < std::ssize(m_overrides) && m_overrides[stateIndex];
  return isOverridden ? m_overrides[stateIndex] : m_controller->states[stateIndex].clip;
}

void Animator::OnEnable() {
  Super::OnEnable();
  const std::optional<int64_t> frame = std::exchange(m_frameEnteredInactive, std::nullopt);
  // A state without a recorded frame was kept while only the component was disabled, because
  // deactivating the object clears it in OnDisable. A recorded frame must be the present one, or
  // the default state starts.
  const bool keepsState = m_state && (!frame || frame == Time::FrameCount());
  if (!keepsState && StateCount() > 0) Enter(0);
}

void Animator::OnDisable() {
  Super::OnDisable();
  if (Owner().IsActiveInHierarchy()) return;
  Leave();
  m_parameters.clear();
}

void Animator::Enter(int state, double seconds) {
  m_state = state;
  m_isEntryAnnounced = m_isAtEnd = false;
  ++m_entryCount;
  m_frameEnteredInactive = Owner().IsActiveInHierarchy() ? std::nullopt : std::optional(Time::FrameCount());
  StartClip(ClipOf(state), seconds);
}

void Animator::Leave() {
  // Forgetting the announced state as well means that its behaviours get no OnStateExit, and that
  // no old index reaches a new controller.
  m_state = m_announcedState = std::nullopt;
  StartClip(nullptr);
}

void Animator::OnAnimate(float deltaTime) {
  // A state is left in the frame after it ends, so that those who watch it see it at its end once.
  AnnounceEntry();
  TakeTransition();
  AnnounceEntry();
  if (!m_state) return;

  const int startCount = StartCount();
  const float roundsBefore = std::floor(NormalizedTime());
  AdvanceClip(double{deltaTime} * m_speed);
  // A clip event may have destroyed the animator or started another clip. The end flag and the
  // update would then be applied to a state that did not advance here.
  if (!IsAlive() || StartCount() != startCount) return;
  // Read by TakeTransition in the next frame. For a looping clip, it holds just in the frame that
  // completes a round: going from 1.8 to 2.1 passes 1 + 1, while going on to 2.4 falls short of 3.
  m_isAtEnd = NormalizedTime() >= (CurrentClip()->IsLooping() ? roundsBefore + 1 : 1);
  Notify(*m_state, &StateBehaviour::OnStateUpdate);
}

double Animator::ValueOf(const std::string& name) const {
  const auto parameter = m_parameters.find(name);
  return parameter == m_parameters.end() ? 0 : parameter->second.value;
}

bool Animator::Allows(const AnimatorTransition& transition) const {
  if (transition.waitsForEnd && !m_isAtEnd) return false;
  return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
    return Passes(condition, ValueOf(condition.parameter));
  });
}

const AnimatorTransition* Animator::FindTransition() const {
  if (!m_state) return nullptr;
  for (const AnimatorTransition& transition : m_controller->anyStateTransitions) {
    // Without the test for the current state, a condition that stays true would restart the target
    // in every frame.
    if (transition.targetState != m_state && Allows(transition)) return &transition;
  }
  for (const AnimatorTransition& transition : m_controller->states[*m_state].transitions) {
    if (Allows(transition)) return &transition;
  }
  return nullptr;
}

void Animator::TakeTransition() {
  const AnimatorTransition* transition = FindTransition();
  if (!transition) return;
  for (const AnimatorCondition& condition : transition->conditions) {
    const auto parameter = m_parameters.find(condition.parameter);
    // Uses up just the triggers that the taken transition tested; others stay set for a later one.
    if (parameter != m_parameters.end() && parameter->second.isTrigger) m_parameters.erase(parameter);
  }
  Enter(transition->targetState);
}

void Animator::AnnounceEntry() {
  if (!m_state || std::exchange(m_isEntryAnnounced, true)) return;
  const int entry = m_entryCount;
  if (const auto left = std::exchange(m_announcedState, std::nullopt)) Notify(*left, &StateBehaviour::OnStateExit);
  // The exit hook may have played another state. That one is announced at the next call, and the
  // state skipped here gets neither an entry nor an exit.
  if (!m_state || m_entryCount != entry) return;
  m_announcedState = m_state;
  Notify(*m_state, &StateBehaviour::OnStateEnter);
}

void Animator::Notify(int state, void (StateBehaviour::*hook)(Animator&)) {
  // Held, because a behaviour may swap the controller.
  const Shared<AnimatorController> controller = m_controller;
  for (const std::string& name : controller->states[state].behaviours) {
    if (IsAlive()) RunGuarded([&] { (*GetOrAddBehaviour(Owner(), name).*hook)(*this); });
  }
}

}  // namespace engine
