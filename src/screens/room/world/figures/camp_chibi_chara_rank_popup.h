#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace tunora {

class CharacterDTO;

/// The label over a room figure while a gift's receiver is chosen: the character rank, the rank experience, the
/// experience that the next rank needs and a gauge, in world text outlined by eight shifted copies.
class CampChibiCharaRankPopup : public Component {
  COMPONENT(CampChibiCharaRankPopup, Component);

 public:
  /// Builds the outline copies; once, when the figure is made.
  void Initialize();
  void Setup(const CharacterDTO& character);
  /// Keeps the label's top at or below that height of the screen (in pixels from its foot) as the camera shows it: the
  /// label comes down from over the figure's head as far as it must, but no lower than the figure's feet.
  void KeepBelow(float screenTop, const engine::Camera& camera);

  void SetRank(int value);
  void SetRankExp(int value);
  void SetRankExpMax(int value);

 private:
  void SetText(const Ref<engine::WorldText>& text, std::vector<Ref<engine::WorldText>>& outline, std::string value);
  std::vector<Ref<engine::WorldText>> MakeOutline(const Ref<engine::WorldText>& text, Color color);

  // Set by the layout.
  Ref<engine::WorldText> m_RankText;
  Ref<engine::WorldText> m_RankExpText;
  Ref<engine::WorldText> m_PerText;
  Ref<engine::WorldText> m_RankExpMaxText;
  Ref<GameObject> m_Gauge;
  Ref<GameObject> m_MaxIcon;
  /// The label that stands over the figure's head, and its plate, whose top is the label's.
  Ref<GameObject> m_Label;
  Ref<engine::SpriteRenderer> m_Plate;
  float m_OutLineSize = 0.01f;
  Color m_RankOutlineColor{1, 1, 1, 1};
  Color m_RankExpOutlineColor{0, 0, 0, 1};

  int m_Rank = 0;
  int m_RankExp = 0;
  int m_RankExpMax = 0;
  /// Where the layout puts the label, over the figure's head.
  Vec3 m_LabelRest{0};
  std::vector<Ref<engine::WorldText>> m_RankTextOutline;
  std::vector<Ref<engine::WorldText>> m_RankExpTextOutline;
  std::vector<Ref<engine::WorldText>> m_PerTextOutline;
  std::vector<Ref<engine::WorldText>> m_RankExpMaxTextOutline;
};

}  // namespace tunora
