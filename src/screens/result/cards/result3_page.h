#pragma once

#include <deque>
#include <set>
#include "screens/result/cards/result_card.h"
#include "screens/result/cards/result_order_list.h"
#include "screens/result/common/result_page.h"

namespace tunora {

class RankupRewardDialog;
class SituationCardDialog;

/// The third result page: the deck's growth, which stands still while a dialog tells what a character's new rank gave.
class Result3Page : public ResultPage {
  COMPONENT(Result3Page, ResultPage);

 protected:
  Task MainSequence() override;

 private:
  struct RankupParam {
    Shared<ResultCardEvent::CharacterRankupParam> param;
    std::vector<Shared<RewardDTO>> rewards;
    bool isSituationCard;
  };

  void OnMoveRightOrder() { MoveOrder(ResultOrderList::Direction::Next); }
  void OnMoveLeftOrder() { MoveOrder(ResultOrderList::Direction::Previous); }
  void MoveOrder(ResultOrderList::Direction direction);
  void OnCharacterRankup(Shared<ResultCardEvent::CharacterRankupParam> param);
  void ResultCardPause(bool pause);
  Task CoCard();
  Task UpdateStackDialog();
  Ref<BaseDialog> SetupDialog(const RankupParam& entry);

  Ref<ResultOrderList> m_OrderList;
  Ref<GameObject> m_TapLayer;
  Ref<RankupRewardDialog> m_rankupRewardDialog;
  Ref<SituationCardDialog> m_situationCardDialog;

  /// The first is the dialog that is open.
  std::deque<RankupParam> m_stackList;
  /// By character and rank: two cards of one character raise the same rank-up.
  std::set<std::pair<std::string, int>> m_displayedRankups;
};

}  // namespace tunora
