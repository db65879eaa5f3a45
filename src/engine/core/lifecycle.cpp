/*
 * A component's flags decide whether it stands in s_running, and the frame hooks walk that list in
 * order. Refresh adds and removes entries, and queues a component that has not started for
 * OnStart, which RunStarts delivers ahead of the next update hook. Delayed destroys wait in their
 * own list until RunDestroys finds them due. FreeBuried releases the objects handed to Bury and
 * closes the gaps in s_running.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct DueDestroy {
  Ref<Object> target;
  double time;
};

/// In the order of their enabling. A disabled one leaves a null until the end of the frame.
std::vector<Component*> s_running;
std::vector<Ref<Component>> s_unstarted;
std::vector<DueDestroy> s_destroys;
std::vector<std::unique_ptr<Object>> s_buried;

template <class... Args>
void RunHook(Component& component, void (Component::*hook)(Args...), Args... args) {
  try {
    (component.*hook)(args...);
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, fmt::format("{} (in {} on {})", error.what(), component.GetComponentType().Name(),
                                                component.Owner().Path()));
  }
}

/// Hooks may enable more components; those wait for the next round.
template <class Visit>
void VisitRunning(Visit visit) {
  // Goes by index because a hook that enables a component may make the vector reallocate; the
  // count is taken once, so newcomers are left out.
  for (size_t i = 0, count = s_running.size(); i < count; ++i) {
    if (s_running[i]) visit(*s_running[i]);
  }
}

std::vector<Ref<Object>> TakeDueDestroys() {
  std::vector<Ref<Object>> due;
  std::erase_if(s_destroys, [&due](const DueDestroy& destroy) {
    // A target that is already gone counts as due, so its entry leaves the list. With a delay of
    // 0.5 asked for at 10.0, a live one stays until game time reaches 10.5.
    if (destroy.target && destroy.time > Time::Game()) return false;
    due.push_back(destroy.target);
    return true;
  });
  return due;
}

}  // namespace

void Lifecycle::Create(Component& component) {
  if (!std::exchange(component.m_isCreated, true)) RunHook(component, &Component::OnCreate);
}

void Lifecycle::Refresh(Component& component) {
  const bool shouldRun = component.m_isCreated && !component.m_isDestroyed && component.IsActiveAndEnabled();
  if (shouldRun == component.m_runningIndex.has_value()) return;
  if (shouldRun) {
    component.m_runningIndex = s_running.size();
    s_running.push_back(&component);
    if (!component.m_isStarted) s_unstarted.emplace_back(&component);
    RunHook(component, &Component::OnEnable);
  } else {
    // Nulled, not erased: erasing would shift the other components' indices and the loop of a
    // VisitRunning under way.
    s_running[*std::exchange(component.m_runningIndex, std::nullopt)] = nullptr;
    RunHook(component, &Component::OnDisable);
  }
}

void Lifecycle::Destroy(Component& component) {
  if (std::exchange(component.m_isDestroyed, true)) return;
  // The flag set above makes this disable a running component, so OnDisable comes before
  // OnDestroy.
  Refresh(component);
  component.StopAllTasks();
  if (component.m_isCreated) RunHook(component, &Component::OnDestroy);
}

void Lifecycle::RunStarts() {
  while (!s_unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(s_unstarted, {})) {
      // One disabled before its start is dropped without being marked as started, so its next
      // enabling queues it again. A second entry for the same component stops at the flag.
      if (!component || !component->m_runningIndex || std::exchange(component->m_isStarted, true)) continue;
      RunHook(*component, &Component::OnStart);
    }
  }
}

void Lifecycle::RunOnStarted(void (Component::*hook)()) {
  RunStarts();
  VisitRunning([hook](Component& component) {
    if (component.m_isStarted) RunHook(component, hook);
  });
}

void Lifecycle::RunFixedUpdates() { RunOnStarted(&Component::OnFixedUpdate); }

void Lifecycle::RunUpdates() { RunOnStarted(&Component::OnUpdate); }

void Lifecycle::RunLateUpdates() { RunOnStarted(&Component::OnLateUpdate); }

void Lifecycle::RunApplicationPause(bool isPaused) {
  VisitRunning([isPaused](Component& component) { RunHook(component, &Component::OnApplicationPause, isPaused); });
}

void Lifecycle::RunApplicationQuit() {
  VisitRunning([](Component& component) { RunHook(component, &Component::OnApplicationQuit); });
}

void Lifecycle::DestroyLater(Ref<Object> target, float delay) {
  s_destroys.push_back({std::move(target), Time::Game() + delay});
}

void Lifecycle::RunDestroys() {
  // A destroy hook may ask for more with no delay; those are due at once, so batches are taken
  // until none is left.
  for (std::vector<Ref<Object>> due; !(due = TakeDueDestroys()).empty();) {
    for (const Ref<Object>& target : due) {
      if (const auto object = target.As<GameObject>()) object->DestroyImmediate();
      if (const auto component = target.As<Component>()) component->RemoveComponentImmediate();
    }
  }
}

void Lifecycle::Bury(std::unique_ptr<Object> object) { s_buried.push_back(std::move(object)); }

void Lifecycle::FreeBuried() {
  while (!s_buried.empty()) std::exchange(s_buried, {}).clear();

  // Renumbers after closing the gaps: [A, null, B] becomes [A, B] and B's index goes from 2 to 1.
  // Must not run inside VisitRunning, whose count would then be too high.
  if (std::erase(s_running, nullptr) == 0) return;
  for (size_t i = 0; i < s_running.size(); ++i) s_running[i]->m_runningIndex = i;
}

}  // namespace engine
