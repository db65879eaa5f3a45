#pragma once

#include "rhythm/effects/effect_pool.h"

namespace tunora {

/// The effects of hit notes. The ids are 0 to 3 for a flick up, down, left and right, 4 for a tap and 5 for a hold.
class TapEffectView : public Component {
  COMPONENT(TapEffectView, Component);

 public:
  /// A hold's effect runs until LongEffectStop.
  Task Play(int effectId, int track);
  void LongEffectStop(int track);

 protected:
  void OnStart() override { CreatePools(); }

 private:
  void CreatePools();

  /// By id. The simple ones are for a player who has switched the normal effects off.
  std::vector<Shared<Prefab>> m_effectPrefs;
  std::vector<Shared<Prefab>> m_simpleEffectPrefs;
  std::vector<float> m_effectTimes;
  /// Children of this view, by lane.
  std::vector<Ref<Transform>> m_targets;

  std::vector<EffectPool> m_pools;
  std::vector<Ref<GameObject>> m_longEffects;
};

}  // namespace tunora
