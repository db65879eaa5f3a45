#pragma once

#include "engine/core/fwd.h"

namespace tunora {

/// The states of the room's main menu, each of which opens or closes its menus and popups.
enum class CampMenuType {
  CAMP_MENU_MAIN,
  CAMP_MENU_LAYOUT,
  CAMP_MENU_WAREHOUSE,
  CAMP_MENU_OBJECT_INFO_2_CONTENT,
  CAMP_MENU_OBJECT_INFO_2_CONTROL_MENU,
  CAMP_MENU_OBJECT_CONTROL,
  CAMP_MENU_SHOP,
  CAMP_MENU_SHOP_2_RETURN,
  CAMP_MENU_PURCHASE,
  CAMP_MENU_CHIBI_CHARA_SETTING,
  CAMP_MENU_CHIBI_CHARA_SELECT,
  CAMP_MENU_CHIBI_CHARA_BATCH_SELECT,
  CAMP_MENU_COSTUME_CHANGE,
  CAMP_MENU_SETTING,
  CAMP_MENU_SETTING_EFFECT,
  CAMP_OBJECT_LEVEL_UP_MENU,
  CAMP_OBJECT_LEVEL_UP_CANCEL_MENU,
  CAMP_OBJECT_LEVEL_UP_COMPLETE_MENU,
  CAMP_MENU_PURCHASE_RESULT,
  CAMP_MENU_GIFT_MENU,
  CAMP_MENU_COLLECT_ITEM_MENU,
  CAMP_MENU_SELL,
  CAMP_MENU_SELL_RESULT,
  CAMP_MENU_NAME_ERROR,
  CAMP_MENU_RECEIPT,
  CAMP_MENU_NAME_ENTRY,
  CAMP_OBJECT_SET_ALART,
  CAMP_MENU_TIPS,
  CAMP_FRIEND_LIST,
  CAMP_RANDOM_VISIT,
  CAMP_GOOD_LIST,
};

/// The main menu's state switch, handed to the parts that ask for a state: the state, and the route within it (-1 for
/// the state's own).
using CampMenuStateSwitch = Action<CampMenuType, int>;

}  // namespace tunora
