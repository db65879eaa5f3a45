#pragma once

#include <map>

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

class CharacterDTO;
class MasterProxy;

/// The rank that a gift's count brings its character to, in the gift's count panel: the rank before and after, the
/// experience into the rank reached with what that rank needs, and the gauge between. The preview stops at the
/// character's rank cap, which a gift cannot pass.
class CampGiftRankPreview : public BaseView {
  COMPONENT(CampGiftRankPreview, BaseView);

 public:
  /// `masters` gives the experience that each rank needs.
  void Initialize(MasterProxy* masters) { m_masters = masters; }
  /// Starts from the character's rank and experience.
  void Setup(const CharacterDTO& character);
  /// Shows the rank that this much experience more reaches.
  void Gain(int experience);

  int BeforeRank() const { return m_BeforeRank; }
  int AfterRank() const { return m_AfterRank; }
  bool IsAtCap() const { return m_AfterRank >= m_RankCap; }

 private:
  void SetBeforeRank(int rank);
  void SetAfterRank(int rank);
  void SetRankExp(int exp);
  int GetNextRank(int gain);
  int UpdateRankExp(int rank);
  int NeedOf(int rank) const;
  void UpdateGaugeRatio(int now, int max);

  Ref<Text> m_BeforeCharaRank;
  Ref<Text> m_AfterCharaRank;
  Ref<Text> m_RankValue;
  Ref<Text> m_MaxRankValue;
  Ref<GameObject> m_ExpGauge;
  MasterProxy* m_masters = nullptr;
  int m_BeforeRank = 0;
  int m_AfterRank = 0;
  int m_StartRankExp = -1;
  int m_RankCap = -1;
  /// Rank, as decimal text -> the experience that leaving it takes. Shared by every character and kept.
  std::map<std::string, int> m_RankMaxExpDictionary;
};

}  // namespace tunora
