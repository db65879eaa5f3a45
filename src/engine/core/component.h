#pragma once

#include "engine/core/component_type.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"

namespace engine {

/// Behaviour attached to a GameObject. A class starts with COMPONENT(Class, Base); and has a DESCRIBE(Class) block in
/// its source file (see component_type.h). Its constructor only sets defaults: fields arrive before OnCreate.
class Component : public Object {
 public:
  static const ComponentType& StaticComponentType();
  virtual const ComponentType& GetComponentType() const { return StaticComponentType(); }

  Ref<GameObject> GetObject() const { return m_object; }
  /// The same without the cost of a Ref, and still good inside OnDestroy.
  GameObject& Owner() const { return *m_object; }
  Transform& GetTransform() const { return m_object->GetTransform(); }

  /// These two act on the component's object.
  void SetActive(bool isActive) { m_object->SetActive(isActive); }
  bool IsActiveSelf() const { return m_object->IsActiveSelf(); }

  bool IsEnabled() const { return m_isEnabled; }
  void SetEnabled(bool isEnabled);
  bool IsActiveAndEnabled() const { return m_isEnabled && m_object->IsActiveInHierarchy(); }

  template <class T>
  Ref<T> GetComponent() const {
    return m_object->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return m_object->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return m_object->GetComponentsInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return m_object->GetComponentInParent<T>();
  }

  /// Runs the task's first step now and the rest in later frames, until this component's object is deactivated or
  /// destroyed. On an inactive object the task does not start, and a warning is logged.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  /// Takes this component, and not its object, away at the end of the frame.
  void RemoveComponent();
  void RemoveComponentImmediate();

  /// Calls a described operation; an unknown name is logged.
  void CallAction(std::string_view name, const Json& argument = nullptr);
  /// Called after a clip or tween wrote described fields directly. Not before OnCreate. Overrides call their base.
  virtual void OnFieldsChanged();

 protected:
  /// Inside instantiate or add-component, parents first, whether or not the object is active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the first OnEnable and before the first update.
  virtual void OnStart() {}
  /// Every FrameLoop::FIXED_STEP seconds of game time.
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  /// After tasks and animation.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* m_object = nullptr;
  bool m_isEnabled = true;
  bool m_isCreated = false;
  bool m_isStarted = false;
  bool m_isDestroyed = false;
  bool m_hostsTasks = false;
  /// Its place among the components that get updates, between OnEnable and OnDisable.
  std::optional<size_t> m_runningIndex;
};

/// A class that starts with COMPONENT itself, so that its ComponentType tells which components are of it. A class
/// that derives from one without the macro is not, nor is an interface.
template <class T>
concept DescribedComponent =
    std::is_same_v<T, Component> ||
    (std::is_base_of_v<Component, T> && requires { requires std::is_same_v<typename T::Self, T>; });

// The look-ups of every frame run through here: dynamic_cast searches the bases and compares their names, while a
// described class is found by one comparison along the component's lineage.
template <class T>
T* ComponentCast(Component* component) {
  using Class = std::remove_const_t<T>;
  if constexpr (DescribedComponent<Class>) {
    if (!component || !component->GetComponentType().IsA(Class::StaticComponentType())) return nullptr;
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

/// Clones the component's object and returns the copy's component of that class.
template <class T>
Ref<T> Clone(const Ref<T>& original, const Ref<GameObject>& parent = nullptr) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return original->Clone(parent);
  } else {
    return original->Owner().Clone(parent)->template GetComponent<T>();
  }
}

}  // namespace engine
