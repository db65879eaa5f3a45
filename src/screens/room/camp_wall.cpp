/*
 * Registers the two fields of CampWall that its description exposes.
 */
#include "screens/room/camp_wall.h"

namespace tunora {

DESCRIBE(CampWall) { FIELDS(IsDecoration, m_WallCellID); }

}  // namespace tunora
