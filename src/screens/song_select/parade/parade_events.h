#pragma once

#include "scenes/view/view_event.h"

namespace tunora {

class ParadeMusicContent;
class ParadeMusicDTO;

/// The view events of the parade page.
namespace MusicSelectParadeEvent {

/// Carries the term type of the category that was picked.
inline constexpr ViewEvent<MusicTermTypes> ChangeTerm{"ChangeTerm"};
inline constexpr ViewEvent<> ShowParadeReward{"ShowParadeReward"};
/// Carries the index of the tapped dot.
inline constexpr ViewEvent<int> ChangePage{"ChangePage"};
inline constexpr ViewEvent<> MoveEnd{"MoveEnd"};
inline constexpr ViewEvent<> LeftArrow{"LeftArrow"};
inline constexpr ViewEvent<> RightArrow{"RightArrow"};

}  // namespace MusicSelectParadeEvent

/// The view events of the parade's song list.
namespace ParadeMusicListEvent {

inline constexpr ViewEvent<> EVENT_PARADEMUSICLIST_CREATED{"EVENT_PARADEMUSICLIST_CREATED"};

struct UpdatePageParam {
  int Index = 0;
  Ref<ParadeMusicContent> Content{};
  Shared<ParadeMusicDTO> ParadeMusic{};
};
/// Raised when a slide starts, with an UpdatePageParam.
inline constexpr ViewEvent<ParadeMusicListEvent::UpdatePageParam> EVENT_PARADEMUSICLIST_UPDATEPAGE{
    "EVENT_PARADEMUSICLIST_UPDATEPAGE"};

}  // namespace ParadeMusicListEvent

}  // namespace tunora
