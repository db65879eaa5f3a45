/*
 * Carries out a component's own requests: enabling, tasks, removal and actions called by name.
 * State changes go through Lifecycle, and tasks are started with the component as their host.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {

const ComponentType& Component::StaticComponentType() {
  // The static runs the description once, on first use; a second Add of the same name would throw.
  static const ComponentType& described = []() -> const ComponentType& {
    using Self = Component;
    ComponentType& type = ComponentType::Add(typeid(Component), nullptr, nullptr);
    FIELD("enabled", m_isEnabled);
    ACTIONS(SetActive, SetEnabled);
    return type;
  }();
  return described;
}

void Component::SetEnabled(bool isEnabled) {
  m_isEnabled = isEnabled;
  Lifecycle::Refresh(*this);
}

void Component::OnFieldsChanged() { Lifecycle::Refresh(*this); }

TaskHandle Component::StartTask(Task task) {
  if (!m_object->IsActiveInHierarchy() || m_isDestroyed) {
    Log::Warning("A task of {} was not started: {} is inactive", GetComponentType().Name(), m_object->Path());
    return {};
  }
  // Set before Start, which runs the task's first step, so that a StopAllTasks from that step is
  // not skipped.
  m_hostsTasks = true;
  return Tasks::Start(std::move(task), this);
}

void Component::StopAllTasks() {
  if (std::exchange(m_hostsTasks, false)) Tasks::StopAllOf(this);
}

void Component::RemoveComponent() { Lifecycle::DestroyLater(this, 0); }

void Component::RemoveComponentImmediate() {
  if (m_isDestroyed) return;
  auto& components = m_object->m_components;
  if (this == components.front().get()) throw std::logic_error("An object cannot lose its Transform");
  Lifecycle::Destroy(*this);
  Expire();
  // Searched for after Destroy, so the place is right even if the list changed meanwhile. Bury
  // takes ownership first, and erase then drops an empty pointer.
  const auto place = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
  Lifecycle::Bury(std::move(*place));
  components.erase(place);
}

void Component::CallAction(std::string_view name, const Json& argument) {
  const ComponentAction* action = GetComponentType().FindAction(name);
  if (!action) return Log::Error("{} on {} has no action {}", GetComponentType().Name(), m_object->Path(), name);
  action->call(*this, argument);
}

}  // namespace engine
