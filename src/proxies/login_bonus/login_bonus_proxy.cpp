#include "proxies/login_bonus/login_bonus_proxy.h"

#include "foundation/utils/utils.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/home_vo.h"

namespace tunora {

void LoginBonusProxy::RequestLoginBonus(Action<Shared<LoginBonusListDTO>> onFinish) {
  const auto list = MakeShared<LoginBonusListDTO>();
  RequestJsonOnBgThread<LoginBonusListVO>(
      "/api/login_bonuses", CreatePutRequest(),
      [=, this](Shared<LoginBonusListVO> vo) { list->SetVO(vo, MasterFinder()); },
      [=, this] {
        m_list = list;
        Utils::Call(onFinish, list->IsExist() ? list : nullptr);
      });
}

}  // namespace tunora
