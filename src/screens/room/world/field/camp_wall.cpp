/*
 * Describes the wall node's decoration flag and cell as fields.
 */
#include "screens/room/world/field/camp_wall.h"

namespace tunora {

DESCRIBE(CampWall) { FIELDS(IsDecoration, m_WallCellID); }

}  // namespace tunora
