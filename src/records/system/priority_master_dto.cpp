/*
 * Translates the kind number of a priority row into the pop-up or gacha ribbon it stands for.
 */
#include "records/system/priority_master_dto.h"

namespace tunora {

PriorityMasterDTO::TargetKind PriorityMasterDTO::Target() const {
  using enum TargetKind;
  switch (Kind()) {
    case 101: return HOME_POPUP_NOTICE;
    case 102: return HOME_POPUP_ONETIME_LOGIN_BONUS;
    case 105: return HOME_POPUP_EVENT_INFO;
    case 201: return HOME_GACHA_FREE_ONCE_A_DAY;
    case 202: return HOME_GACHA_FREE_10_CHAIN;
    case 203: return HOME_GACHA_FREE_MORNING;
    case 204: return HOME_GACHA_COMEBACK;
    // Unlisted numbers, such as 104, end here and do not fail.
    default: return UNDEFINED;
  }
}

}  // namespace tunora
