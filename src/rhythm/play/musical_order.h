#pragma once

#include "rhythm/play/play_types.h"
#include "scenes/view/base_view.h"

namespace tunora {

class CardParam;
class MusicalGameData;
class MusicalParam;
class MusicalSkillEffect;
class MusicalSkillIcon;

/// One card of the deck during a play: it runs the card's skill by its timetable, and shows that.
class MusicalChara : public Component {
  COMPONENT(MusicalChara, Component);

 public:
  void Init(const MusicalParam& param, Shared<MusicalGameData> data);
  void UpdateWithPlayTime(float playTime);
  void Skip(float seconds);
  /// Shows the cut-in.
  void PlaySkill(bool isSpecial);

 private:
  bool IsInSkill() const;
  int ChooseSkillVoice() const;

  /// The slot: 0 is the leader.
  int m_cardID = 0;
  Ref<MusicalSkillEffect> m_skillBoard;
  Ref<MusicalSkillIcon> m_skillIcon;

  Shared<MusicalGameData> m_data;
  /// None when the slot is empty.
  Shared<CardParam> m_cardParam;
  /// The entry of the timetable that starts next.
  int m_skillIndex = 0;
  bool m_isStavio = false;
};

/// The deck during a play. Its children are the five cards, the leader first.
class MusicalOrder : public BaseView, public IUpdate {
  COMPONENT(MusicalOrder, BaseView);

 public:
  void UpdateMe(float playTime) override;
  void Skip(float seconds);
  /// Stands in for the special blow when that is switched off.
  void PlayPlayerSkill();

 protected:
  void OnStart() override { LazyInit(); }

 private:
  void LazyInit();

  std::vector<Ref<MusicalChara>> m_charaArray;
};

}  // namespace tunora
