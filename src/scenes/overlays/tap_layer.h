#pragma once

#include "engine/core/component.h"

namespace tunora {

class CommonInput;

/// Draws a ripple at each tap, and a trail behind a finger that stays down.
class TapLayer : public Component {
  COMPONENT(TapLayer, Component);

 public:
  void SetActive(bool isActive);
  /// At a world position.
  void EmitTapEffect(Vec3 position);
  void EmitDragEffect(Vec3 position);
  Vec3 GetTapPosition() const;

 private:
  class Effect {
   public:
    Effect() = default;
    Effect(const Ref<GameObject>& prefab, const Ref<GameObject>& parent);

    bool ActiveSelf() const { return m_object && m_object->IsActiveSelf(); }
    void Spawn(float lifeSpan);
    void SetPosition(Vec3 position);
    void Update(float deltaTime);

   private:
    Ref<GameObject> m_object;
    float m_lifeSpanMax = 0;
    float m_lifeSpan = 0;
  };

  void OnStart() override;
  void OnUpdate() override;
  void UpdateDragEffect(float deltaTime);

  Ref<GameObject> m_tapEffectPrefab;
  Ref<GameObject> m_dragEffectPrefab;
  Ref<CommonInput> m_input;
  Effect m_dragEffect;
  bool m_isDragEffectHiding = false;
  std::vector<Effect> m_tapEffects;
  /// The one used last.
  int m_tapEffectIndex = -1;
  float m_holdSeconds = 0;
};

}  // namespace tunora
