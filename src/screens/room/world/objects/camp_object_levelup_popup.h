#pragma once

#include "engine/core/component.h"

namespace engine {
class WorldText;
}

namespace tunora {

class CampObject;

/// The sign over a growing object: the time left with its gauge, then the mark that the player taps to finish.
class CampObjectLevelupPopup : public Component {
  COMPONENT(CampObjectLevelupPopup, Component);

 public:
  void Setup(int buildSec, int maxSec);
  /// Seconds left; below 0 the text goes and the gauge is full.
  void SetTime(float time);
  void CompletePop();
  /// The finish mark takes the object's own touch shape, so that a tap anywhere on the object counts.
  void SetOtherCollider2D();
  /// "1h 02m 05s to go", "2m 05s to go", "45s to go"; empty for less than a second.
  static std::string TimeText(float time);

  /// How the object gives the finish mark its own touch shape; none when the mark keeps its own.
  using GiveTouchShape = Action<Ref<GameObject>, Vec2>;
  void SetGiveTouchShape(GiveTouchShape give) { m_giveTouchShape = std::move(give); }

 protected:
  void OnStart() override;

 private:
  void SetTexts(const std::string& text, bool shown);

  Ref<engine::WorldText> m_BaseTextMesh;
  std::vector<Ref<engine::WorldText>> m_OutlineTextMesh;
  Ref<GameObject> m_Gauge;
  float m_BuildSec = -1;
  float m_BuildSecMax = -1;
  bool m_IsBuilding = false;
  Ref<GameObject> m_BuildingPop;
  Ref<GameObject> m_CompletePop;
  GiveTouchShape m_giveTouchShape;
  bool m_OutlineMade = false;
};

}  // namespace tunora
