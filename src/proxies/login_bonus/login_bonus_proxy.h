#pragma once

#include "foundation/async/answer.h"
#include "records/login_bonus/login_bonus_list_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Claims this login's bonuses and keeps them for the screens that show them.
class LoginBonusProxy : public MasterUsableProxy {
 public:
  /// Answers none when there is nothing to show.
  Answer<Shared<LoginBonusListDTO>> RequestLoginBonus();

  /// None before the first answer.
  const Shared<LoginBonusListDTO>& LoginBonusList() const { return m_list; }
  /// Whether there is a story bonus, which the two names below need.
  bool IsShowingReward() const { return m_list && m_list->LoginBonusStory(); }
  std::string TitleAssetBundleName() const { return LoginBonusWithStoryDTO::TitleAssetBundleName(); }
  std::string TitleAssetName() const { return m_list->LoginBonusStory()->TitleAssetName(); }

 private:
  Shared<LoginBonusListDTO> m_list;
};

}  // namespace tunora
