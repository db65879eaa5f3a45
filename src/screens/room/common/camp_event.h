#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "scenes/view/view_event.h"

namespace tunora {

struct CampIsNicedRewardDTO;
class FriendDTO;

/// The view events by which the room's menus reach the scene.
namespace CampEvent {
// The player's rooms, by their index.
inline constexpr ViewEvent<int> SwitchCamp{"SwitchCamp"};
inline constexpr ViewEvent<int> UpdateSelectContent{"UpdateSelectContent"};
inline constexpr ViewEvent<int, Action<>> CreateNewCamp{"CreateNewCamp"};
inline constexpr ViewEvent<int, Action<>> ChangeMainCamp{"ChangeMainCamp"};
/// The source and the target, and whether the source's objects move rather than being copied.
inline constexpr ViewEvent<std::array<int, 2>, bool, Action<>> CopyCamp{"CopyCamp"};
inline constexpr ViewEvent<int, Action<>> ResetCamp{"ResetCamp"};

// The collected items.
inline constexpr ViewEvent<> CollectAllItems{"CollectAllItems"};
inline constexpr ViewEvent<> UpdateCollectAllItemStatus{"UpdateCollectAllItemStatus"};

// The visits and the likes.
inline constexpr ViewEvent<std::string> VisitFriendCamp{"VisitFriendCamp"};
inline constexpr ViewEvent<> VisitRandomCamp{"VisitRandomCamp"};
/// Whether the way back skips the visitor's question.
inline constexpr ViewEvent<bool> ReturnToMineCamp{"ReturnToMineCamp"};
/// None for the visited player.
inline constexpr ViewEvent<Shared<FriendDTO>> GotoProfile{"GotoProfile"};
inline constexpr ViewEvent<std::string> GotoProfileNiceList{"GotoProfileNiceList"};
inline constexpr ViewEvent<> OnNiceVisiterCamp{"OnNiceVisiterCamp"};
/// The rewards of the likes received, and how many a day may bring.
inline constexpr ViewEvent<std::vector<CampIsNicedRewardDTO>, int> ShowIsNicedRewardPopup{"ShowIsNicedReward"};

inline constexpr ViewEvent<> ShareCampScreenShot{"ShareCampScreenShot"};
inline constexpr ViewEvent<> UpdateUserFundInformation{"UpdateUserFundInformationEvent"};
}  // namespace CampEvent

}  // namespace tunora
