#pragma once

namespace tunora {

class ParadeMusicContent;
class ParadeMusicDTO;

/// The view events of the parade page.
namespace MusicSelectParadeEvent {

/// Carries the term type of the category that was picked.
inline constexpr char ChangeTerm[] = "ChangeTerm";
inline constexpr char ShowParadeReward[] = "ShowParadeReward";
/// Carries the index of the tapped dot.
inline constexpr char ChangePage[] = "ChangePage";
inline constexpr char MoveEnd[] = "MoveEnd";
inline constexpr char LeftArrow[] = "LeftArrow";
inline constexpr char RightArrow[] = "RightArrow";

}  // namespace MusicSelectParadeEvent

/// The view events of the parade's song list.
namespace ParadeMusicListEvent {

inline constexpr char EVENT_PARADEMUSICLIST_CREATED[] = "EVENT_PARADEMUSICLIST_CREATED";
/// Raised when a slide starts, with an UpdatePageParam.
inline constexpr char EVENT_PARADEMUSICLIST_UPDATEPAGE[] = "EVENT_PARADEMUSICLIST_UPDATEPAGE";

struct UpdatePageParam {
  int Index = 0;
  Ref<ParadeMusicContent> Content{};
  Shared<ParadeMusicDTO> ParadeMusic{};
};

}  // namespace ParadeMusicListEvent

}  // namespace tunora
