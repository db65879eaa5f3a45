#pragma once

#include "scenes/view/view_event.h"

namespace tunora {

class ProfileCardDTO;
namespace DecorationFrameEvent {
struct Param;
}  // namespace DecorationFrameEvent

/// What the edit page asks of its scene.
namespace EditProfilePageEvent {
inline constexpr ViewEvent<> EVENT_EDITPROFILEPAGE_PAGEREADY{"EVENT_EDITPROFILEPAGE_PAGEREADY"};
inline constexpr ViewEvent<> EVENT_EDITPROFILEPAGE_SELECTCARD{"EVENT_EDITPROFILEPAGE_SELECTCARD"};
/// With the slot tapped (a Shared<DecorationFrameEvent::Param>).
inline constexpr ViewEvent<Shared<DecorationFrameEvent::Param>> EVENT_EDITPROFILEPAGE_SELECTDECORATION{
    "EVENT_EDITPROFILEPAGE_SELECTDECORATION"};
/// With the page's card in its new costume (a Shared<ProfileCardDTO>).
inline constexpr ViewEvent<Shared<ProfileCardDTO>> EVENT_EDITPROFILEPAGE_DECIDE_COSTUME{
    "EVENT_EDITPROFILEPAGE_DECIDE_COSTUME"};
}  // namespace EditProfilePageEvent

/// What the card list asks of its scene.
namespace EditProfileCardListPageEvent {
inline constexpr ViewEvent<> EVENT_EDITPROFILECARDLISTPAGE_PAGEREADY{"EVENT_EDITPROFILECARDLISTPAGE_PAGEREADY"};
/// With the card chosen, in its costume (a Shared<ProfileCardDTO>).
inline constexpr ViewEvent<Shared<ProfileCardDTO>> EVENT_EDITPROFILECARDLISTPAGE_CARDCLICK{
    "EVENT_EDITPROFILECARDLISTPAGE_CARDCLICK"};
}  // namespace EditProfileCardListPageEvent

}  // namespace tunora
