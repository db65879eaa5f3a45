/*
 * Fetches one character's detail for the event in the proxy and passes it on in a coroutine, which
 * takes its string and callbacks by value so that they outlast the wait.
 */
#include "screens/events/common/event_character_detail_requests.h"

#include <algorithm>

#include "foundation/async/answer.h"
#include "proxies/event/event_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/story/story_dto.h"
#include "scenes/view/base_page.h"

namespace tunora {

Task FetchCharacterDetail(BasePage& scene, std::string characterMasterCode,
                          Action<Shared<EventCharacterDetailDTO>> keep, Action<bool> newMark, Action<> callback) {
  // A local, so it lasts across the wait and ends on either exit.
  const LoadingViewHold loading = scene.HoldLoadingView();
  EventProxy& events = scene.GetProxy<EventProxy>();
  const auto received =
      co_await events.RequestEventCharacterDetail(events.EventMasterData()->Code(), characterMasterCode);
  if (!received) co_return;
  const Shared<EventCharacterDetailDTO> detail = *received;
  // The order matters to callers: the detail is kept and the mark set before the final callback
  // runs. A character without stories gives a mark of false.
  if (keep) keep(detail);
  if (newMark) newMark(std::ranges::any_of(detail->Stories(), [](const auto& story) { return story->IsNew(); }));
  if (callback) callback();
}

}  // namespace tunora
