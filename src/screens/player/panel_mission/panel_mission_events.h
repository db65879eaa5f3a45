#pragma once

#include "engine/core/object.h"
#include "scenes/view/view_event.h"

namespace tunora {

class PanelMissionContent;
class PanelMissionDTO;
class PanelMemberMasterDTO;
class PanelSheetContent;

// The lists tell their pages of every build and slide, and every page may ignore that news; only a sheet that is
// waiting to be received must be handled.
namespace PanelMissionListEvent {

struct UpdatePageParam {
  int Index = 0;
  Ref<PanelMissionContent> Content;
};

struct ReceiveParam {
  Ref<PanelMissionContent> m_PanelMissionContent;
  Ref<PanelSheetContent> m_PanelSheetContent;
};

inline constexpr ViewEvent<> EVENT_PANELMISSION_CREATED{"EVENT_PANELMISSION_CREATED"};
/// With an UpdatePageParam, when a slide starts.
inline constexpr ViewEvent<UpdatePageParam> EVENT_PANELMISSION_UPDATEPAGE{"EVENT_PANELMISSION_UPDATEPAGE"};
inline constexpr ViewEvent<> EVENT_PANELMISSION_ARROW_LEFT{"EVENT_PANELMISSION_ARROW_LEFT"};
inline constexpr ViewEvent<> EVENT_PANELMISSION_ARROW_RIGHT{"EVENT_PANELMISSION_ARROW_RIGHT"};
inline constexpr ViewEvent<float> EVENT_PANELMISSION_MOVING_RATE{"EVENT_PANELMISSION_MOVING_RATE"};
inline constexpr ViewEvent<> EVENT_PANELMISSION_MOVE_END{"EVENT_PANELMISSION_MOVE_END"};
/// With a ReceiveParam: the sheet in view has not been received yet.
inline constexpr ViewEvent<ReceiveParam> EVENT_PANELMISSION_RECEIVED{"EVENT_PANELMISSION_RECEIVED"};

}  // namespace PanelMissionListEvent

namespace PanelSheetListEvent {

struct UpdatePageParam {
  int Index = 0;
  Ref<PanelSheetContent> Content;
};

/// With the Shared<PanelMissionDTO>.
inline constexpr ViewEvent<Shared<PanelMissionDTO>> EVENT_PANELSHEET_CREATED{"EVENT_PANELSHEET_CREATED"};
/// With an UpdatePageParam, when a slide starts.
inline constexpr ViewEvent<UpdatePageParam> EVENT_PANELSHEET_UPDATEPAGE{"EVENT_PANELSHEET_UPDATEPAGE"};
inline constexpr ViewEvent<> EVENT_PANELSHEET_LEFT{"EVENT_PANELSHEET_LEFT"};
inline constexpr ViewEvent<> EVENT_PANELSHEET_RIGHT{"EVENT_PANELSHEET_RIGHT"};
inline constexpr ViewEvent<float> EVENT_PANELSHEET_MOVING_RATE{"EVENT_PANELSHEET_MOVING_RATE"};
inline constexpr ViewEvent<> EVENT_PANELSHEET_MOVE_END{"EVENT_PANELSHEET_MOVE_END"};

}  // namespace PanelSheetListEvent

namespace PanelMemberContentEvent {
/// With the cell's Shared<PanelMemberMasterDTO>.
inline constexpr ViewEvent<Shared<PanelMemberMasterDTO>> EVENT_PANELMEMBERCONTENT_JUMP{"EVENT_PANELMEMBERCONTENT_JUMP"};
}  // namespace PanelMemberContentEvent

}  // namespace tunora
