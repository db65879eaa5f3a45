/*
 * Carries item counts, requests to use items, and the action points and balances that go with a
 * recovery. Lists hold Shared elements, so their element types may be named before they are
 * defined.
 */
#pragma once

#include "engine/core/record.h"

// Items and action-point recovery.

namespace tunora {

// ItemsVO and UseItemArrayVO name these two types in their lists before the definitions below.
struct ItemVO;
struct UseItemVO;

struct ItemsVO {
  Array<Shared<ItemVO>> items;
  RECORD_FIELDS(items)
};

struct ItemVO {
  std::string item_master_code;
  int quantity = 0;
  RECORD_FIELDS(item_master_code, quantity)
};

struct ItemBoostVO {
  std::string item_master_code;
  int quantity = 0;
  int remain_count = 0;
  bool is_limit = false;
  RECORD_FIELDS(item_master_code, quantity, remain_count, is_limit)
};

struct RequestUseItemVO {
  Array<Shared<ItemVO>> use_items;
  RECORD_FIELDS(use_items)
};

// Unlike RequestUseItemVO, this ties the used items to one card, and its elements call the item
// code simply code.
struct UseItemArrayVO {
  int card_id = 0;
  Array<Shared<UseItemVO>> use_items;
  RECORD_FIELDS(card_id, use_items)
};

struct UseItemVO {
  std::string code;
  int quantity = 0;
  RECORD_FIELDS(code, quantity)
};

struct RecoveryActionPointVO {
  int current_action_point = 0;
  int rest_action_point_recovery_seconds = 0;
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  RECORD_FIELDS(current_action_point, rest_action_point_recovery_seconds, free_pulse_gem, paid_pulse_gem)
};

// Differs from RecoveryActionPointVO in returning items and an error in place of the two gem
// balances.
struct RecoveryActionPointByItemVO {
  int current_action_point = 0;
  int rest_action_point_recovery_seconds = 0;
  Array<Shared<ItemVO>> items;
  std::string error;
  bool has_ap_recovery_item = false;
  RECORD_FIELDS(current_action_point, rest_action_point_recovery_seconds, items, error, has_ap_recovery_item)
};

}  // namespace tunora
