#pragma once

#include "engine/core/component.h"

namespace engine {
class WorldText;
}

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
  float m_OutLineSize = 0.01f;
  Color m_RankOutlineColor{1, 1, 1, 1};
  Color m_RankExpOutlineColor{0, 0, 0, 1};

  int m_Rank = 0;
  int m_RankExp = 0;
  int m_RankExpMax = 0;
  std::vector<Ref<engine::WorldText>> m_RankTextOutline;
  std::vector<Ref<engine::WorldText>> m_RankExpTextOutline;
  std::vector<Ref<engine::WorldText>> m_PerTextOutline;
  std::vector<Ref<engine::WorldText>> m_RankExpMaxTextOutline;
};

}  // namespace tunora
