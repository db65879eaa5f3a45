/*
 * Sends the login bonus request, builds one shared list from the reply, and answers with that
 * list, or with null when it does not exist.
 */
#include "proxies/login_bonus/login_bonus_proxy.h"

#include "server/vo/birthday_vo.h"
#include "server/vo/home_vo.h"

namespace tunora {

Answer<Shared<LoginBonusListDTO>> LoginBonusProxy::RequestLoginBonus() {
  Answer<Shared<LoginBonusListDTO>> answer;
  const auto list = MakeShared<LoginBonusListDTO>();
  RequestJsonOnBgThread<LoginBonusListVO>(
      "/api/login_bonuses", CreatePutRequest(),
      [=, this](Shared<LoginBonusListVO> vo) { list->SetVO(vo, MasterFinder()); },
      [=, this, give = answer.Setter()] {
        // Stored before the answer is given, and stored even when that answer is null.
        m_list = list;
        give(list->IsExist() ? list : nullptr);
      });
  return answer;
}

}  // namespace tunora
