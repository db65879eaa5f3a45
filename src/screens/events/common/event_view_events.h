#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "scenes/view/view_event.h"

namespace tunora {

class CardMasterDTO;
class EventShopItemDTO;
class EventSubRankingDTO;
class StoryMasterDTO;

/// The names of the view events that top pages raise towards the event top scene.
struct EventPageEvent {
  static constexpr ViewEvent<> GotoMission{"GotoMission"};
  /// The co-op top page has faded out on its way home.
  static constexpr ViewEvent<> EVENTCOOPPAGEMANAGER_GOTO_HOME{"EVENTCOOPPAGEMANAGER_GOTO_HOME"};
  static constexpr ViewEvent<> CONFIR_SERIES_INTERVAL{"CONFIR_SERIES_INTERVAL"};
  /// The payload of EVENT_STORY.
  struct StoryParam {
    Shared<StoryMasterDTO> storyMaster;
  };
  static constexpr ViewEvent<Shared<EventPageEvent::StoryParam>> EVENT_STORY{"EVENT_STORY"};
};

/// The names of the view events that pass between the sub page managers and their parts.
struct EventSubMessage {
  /// Carries the player's place, 0 while unranked, after every load of a ranking.
  static constexpr ViewEvent<int> UpdateMyRank{"UpdateMyRank"};
  static constexpr ViewEvent<Shared<EventShopItemDTO>, int> ConfirExchange{"ConfirExchange"};
  static constexpr ViewEvent<std::string, int> Exchange{"Exchange"};
  static constexpr ViewEvent<std::string> ChangeCardSelectPage{"ChangeCardSelectPage"};
  static constexpr ViewEvent<Shared<CardMasterDTO>> OpenCardDetailDialog{"OpenCardDetailDialog"};
  /// Carries the friend's name and character ranking.
  static constexpr ViewEvent<std::string, std::vector<Shared<EventSubRankingDTO>>> ShowFriendSubRanking{
      "ShowFriendSubRanking"};
  /// Carries the display code of the player whose card was tapped.
  static constexpr ViewEvent<std::string> MoveProfile{"MoveProfile"};
};

}  // namespace tunora
