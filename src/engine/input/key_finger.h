#pragma once

#include "engine/core/component.h"

namespace engine {

/// Gives its object a key that acts as a finger on the object's middle. Further keys flick that finger while it is
/// down; two of them held together flick it diagonally.
///   KeyFinger: {key: D, surface: $TouchArea, flicks: {Up: [0, 1], Left: [-1, 0]}}
class KeyFinger : public Component {
  COMPONENT(KeyFinger, Component);

 public:
  /// Pointer ids from here up are keys.
  static constexpr int FIRST_ID = 100;

  /// Called in the Input phase, between the keys and the fingers.
  static void StepAll();

  const std::string& Key() const { return m_key; }
  void SetKey(std::string key) { m_key = std::move(key); }
  void AddFlick(const std::string& key, Vec2 direction) { m_flicks[key] = direction; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step();
  void Land();
  void Lift();
  void StartFlick(bool hasJustLanded);
  void Slide();

  std::string m_key;
  std::map<std::string, Vec2> m_flicks;
  /// What the finger is meant to touch, when that is not this object. While something covers it the key does nothing.
  Ref<GameObject> m_surface;

  std::optional<int> m_fingerId;
  Vec2 m_home;
  Vec2 m_offset;
  Vec2 m_flickDirection;
  int m_flickFramesLeft = 0;
};

}  // namespace engine
