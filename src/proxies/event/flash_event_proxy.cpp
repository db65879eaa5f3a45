#include "proxies/event/flash_event_proxy.h"

#include "foundation/utils/utils.h"
#include "records/home/title_dto.h"
#include "records/settings/game_setting_dto.h"
#include "server/vo/tracking_vo.h"

namespace tunora {
namespace {

constexpr int BLUE = 2;
constexpr int TAKOYAKI = 3;

}  // namespace

void FlashEventProxy::AccessFirstAprilFools(GameSettingDTO& setting) const {
  if (!IsAprilFools()) {
    if (setting.RythmIconColor() == TAKOYAKI) setting.SetRythmIconColor(BLUE);
  } else if (setting.IsFirstAprilAccess()) {
    setting.SetIsFirstAprilAccess(false);
    setting.SetRythmIconColor(TAKOYAKI);
  }
}

void FlashEventProxy::CheckTitle(Action<Shared<TitleDTO>> success, Action<> abort) {
  const auto onAnswer = [success = std::move(success)](Shared<TitleVO> vo) {
    const Shared<TitleDTO> title = vo ? MakeShared<TitleDTO>() : nullptr;
    if (title) title->SetVO(vo);
    Utils::Call(success, title);
  };
  RequestJson<TitleVO>("/api/system_configs/check_start", ApiRequest::CreateGet(false), onAnswer, std::move(abort));
}

}  // namespace tunora
