#pragma once

#include "engine/core/component.h"

namespace engine {

/// Runs the components' hooks in their order, for GameObject, Component and the frame loop. An exception in a hook is
/// logged with the component's place and goes no further.
class Lifecycle {
 public:
  static void Create(Component& component);
  /// Enables or disables the component to match its flags.
  static void Refresh(Component& component);
  static void Destroy(Component& component);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunApplicationPause(bool isPaused);
  static void RunApplicationQuit();

  /// The target is a GameObject or a Component.
  static void DestroyLater(Ref<Object> target, float delay);
  /// Carries out the destroys that are due. May be called in mid-frame.
  static void RunDestroys();
  /// Keeps a destroyed object's memory until FreeBuried, when none of its functions can still be on the stack.
  static void Bury(std::unique_ptr<Object> object);
  static void FreeBuried();

 private:
  static void RunOnStarted(void (Component::*hook)());
};

}  // namespace engine
