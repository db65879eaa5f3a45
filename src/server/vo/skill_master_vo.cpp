/*
 * Registers the four skill row types during static initialisation, through the initialiser of
 * REGISTERED.
 */
#include "server/vo/skill_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

const bool REGISTERED =
    RegisterMasterTables<SkillMasterVO, LeaderSkillMasterVO, SpecialSkillMasterVO, SpecialSkillMotionMasterVO>();

}  // namespace
}  // namespace tunora
