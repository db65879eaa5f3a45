#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "records/play/result_dto.h"
#include "scenes/view/base_view.h"

namespace tunora {

class NumberFont;
class UIIconBuilder;

namespace ResultCardEvent {

struct CharacterRankupParam {
  Shared<CardDTO> cardDTO;
  int rank = 0;
};
/// Raised once for each rank passed, with a CharacterRankupParam.
inline constexpr ViewEvent<Shared<ResultCardEvent::CharacterRankupParam>> EVENT_CHARACTER_RANKUP{
    "EVENT_CHARACTER_RANKUP"};
}  // namespace ResultCardEvent

/// Where experience leaves a card's level or a character's rank.
struct GrowthCurve {
  struct Step {
    int level;
    int totalExp;
    /// 0 at the last step.
    int nextExp;
  };
  struct Standing {
    int level;
    bool isLimit;
    /// Towards the next level; full at the limit.
    float rate;
    int remainingExp;
  };

  Standing After(float gainedExp) const;

  /// From the present level up.
  std::vector<Step> steps;
  int expInLevel = 0;
  int cap = 0;
};

/// One slot of the deck, with three bars: the card's level, its skill points and its character's rank.
class ResultCard : public BaseView {
  COMPONENT(ResultCard, BaseView);

 public:
  /// With no card the slot is shown empty, and the other operations do nothing.
  void SetData(Shared<ResultDTO::ResultCardDTO> card, const Ref<UIIconBuilder>& iconBuilder);
  void SetStart();
  void SetSkip();
  /// Shows the end state at once, in silence.
  void NotAnimeSetting();
  void SetPause(bool isPaused) { m_isPaused = isPaused; }

 private:
  /// Shows a bar with that much added, and tells whether it is at its maximum.
  using ShowBar = bool (ResultCard::*)(float added);

  bool ShowCardExp(float added);
  bool ShowSkill(float added);
  bool ShowCharaExp(float added);
  Task CountBar(ShowBar show, int gain);

  Ref<NumberFont> m_ExpFont, m_SkillFont, m_RankFont;
  Ref<Text> m_Lv, m_Exp, m_Skill, m_Rank, m_CharaName;
  Ref<Transform> m_ExpBar, m_SkillBar, m_RankBar;
  Ref<GameObject> m_LvUpArrow, m_RankUpArrow, m_LevelUp;
  Ref<GameObject> m_ExpMax, m_SkillMax, m_RankMax;
  Ref<GameObject> m_SceneCardIcon, m_CardEmpty;

  Shared<ResultDTO::ResultCardDTO> m_Card;
  GrowthCurve m_levels, m_ranks;
  int m_shownLevel = 0;
  int m_shownRank = 0;
  bool m_isCounting = false;
  bool m_isPaused = false;
  bool m_isSkip = false;
};

}  // namespace tunora
