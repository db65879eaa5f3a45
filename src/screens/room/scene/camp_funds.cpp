/*
 * Keeps a copy of the login user's gold and gems. Setup has to come first, since the other methods
 * here read the record through it.
 */
#include "screens/room/scene/camp_funds.h"

#include "records/user/login_dto.h"
#include "records/user/user_dto.h"

namespace tunora {

void CampFunds::Setup(Shared<LoginDTO> login, Action<> shown) {
  m_login = std::move(login);
  m_shown = std::move(shown);
}

void CampFunds::Reload() {
  m_gold = m_login->User()->Gold();
  m_gems = m_login->User()->PulseGemNum();
}

void CampFunds::Change(int gold, int gems) {
  m_gold = gold;
  m_gems = gems;
  // The gems stay in this copy alone until the next reload.
  m_login->User()->UpdateGold(gold);
  if (m_shown) m_shown();
}

void CampFunds::ChangeToLogin() { Change(m_login->User()->Gold(), m_login->User()->PulseGemNum()); }

}  // namespace tunora
