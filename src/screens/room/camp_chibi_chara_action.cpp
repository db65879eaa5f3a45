// A figure's use of objects through their action cells.
#include "screens/room/camp_chibi_chara.h"

namespace tunora {

Ref<CampObjectActionCell> CampChibiChara::FindActionCell() const { return nullptr; }

void CampChibiChara::ActObjectActionStandby() {}

void CampChibiChara::ActObjectAction() {}

void CampChibiChara::OnObjectActionFinished() {}

void CampChibiChara::ResetObjectState() {
  m_ObjectActionState = OBJ_ACT_NONE;
  m_CurrentActionCell = nullptr;
}

Ref<CampObject> CampChibiChara::GetUseOject() const { return nullptr; }

}  // namespace tunora
