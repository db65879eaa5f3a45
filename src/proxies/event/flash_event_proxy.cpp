/*
 * Switches the tap icon to its one-day colour and back by the server's clock, and asks the server
 * for a replacement title.
 */
#include "proxies/event/flash_event_proxy.h"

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
    // Undoes the joke's colour alone; an icon of another colour stays as it is.
    if (setting.RythmIconColor() == TAKOYAKI) setting.SetRythmIconColor(BLUE);
  } else if (setting.IsFirstAprilAccess()) {
    // Lowering the flag keeps a colour set later that day from being overwritten by the next call.
    setting.SetIsFirstAprilAccess(false);
    setting.SetRythmIconColor(TAKOYAKI);
  }
}

Answer<Shared<TitleDTO>> FlashEventProxy::CheckTitle() {
  Answer<Shared<TitleDTO>> answer;
  RequestJson<TitleVO>("/api/system_configs/check_start", ApiRequest::CreateGet(false),
                       [give = answer.Setter()](Shared<TitleVO> vo) {
                         const Shared<TitleDTO> title = vo ? MakeShared<TitleDTO>() : nullptr;
                         if (title) title->SetVO(vo);
                         give(title);
                       });
  return answer;
}

}  // namespace tunora
