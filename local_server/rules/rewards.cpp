/*
 * Hands rewards to a player, either at once or through the present box. Grant passes each category
 * to the store that keeps it, and opens item packs by way of GrantPack, which calls Grant again
 * for the contents. Deliver chooses between Grant and SendPresent. A present only records
 * category, code and quantity, so sending one does not grant the reward.
 */
#include "local_server/rules/rewards.h"

#include "engine/format/date_time.h"
#include "local_server/core/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/tuning.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/present_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora::local {
namespace {

constexpr int ORDINARY_PRESENT = 1;
constexpr std::string_view COLLECTED_CATEGORIES[] = {
    Category::ROOM_OBJECT, Category::COSTUME,        Category::VOICE, Category::STORY,
    Category::BACKGROUND,  Category::SITUATION_CARD, Category::MUSIC, Category::DECORATION};

std::vector<AddedCard> GrantPack(Player& player, const RewardVO& pack) {
  std::vector<AddedCard> cards;
  using Member = ItemPackMemberMasterVO;
  for (const Member* member : player.world.masters.Where(&Member::item_pack_master_code, pack.gain_master_code)) {
    RewardVO content = RewardOf(*member);
    // The pack's quantity multiplies each member: two packs with 3 of an item give 6. A member may
    // itself be a pack, as Grant comes back here for it.
    content.gain_quantity *= pack.gain_quantity;
    std::ranges::copy(Grant(player, content), std::back_inserter(cards));
  }
  return cards;
}

}  // namespace

std::vector<AddedCard> Grant(Player& player, const RewardVO& reward) {
  const std::string& category = reward.gain_category;
  // A message adds nothing and raises no event.
  if (category == Category::MESSAGE) return {};
  if (category == Category::ITEM_PACK) return GrantPack(player, reward);

  std::vector<AddedCard> cards;
  if (category == Category::ITEM) {
    AddItem(player, reward.gain_master_code, reward.gain_quantity);
  } else if (category == Category::CARD) {
    for (int copy = 0; copy < reward.gain_quantity; ++copy) cards.push_back(AddCard(player, reward.gain_master_code));
  } else if (std::ranges::count(COLLECTED_CATEGORIES, category) > 0) {
    // A quantity of 0 or less still gives one.
    AddPossession(player, category, reward.gain_master_code, std::max(reward.gain_quantity, 1));
  } else {
    // The throw comes before the event, so an unknown category is never announced as granted.
    throw std::invalid_argument("no reward has the category " + category);
  }
  Raise(player, RewardGranted{reward});
  return cards;
}

std::vector<PresentBoxVO>& WaitingPresents(Player& player) {
  std::vector<PresentBoxVO>& presents = player.State<PresentsState>().presents;
  // This erases from the player's own state, and the reference returned is to that same list, so
  // what a caller changes in it lasts.
  std::erase_if(presents, [&](const auto& present) { return !IsWithin(player.world.now, 0, present.expire_time); });
  return presents;
}

void SendPresent(Player& player, const RewardVO& reward, const std::string& message) {
  PresentsState& box = player.State<PresentsState>();
  // lastId only grows here, so the id of an expired present is not given out again. Adding at the
  // back keeps the oldest first.
  box.presents.push_back({.body = message,
                          .present_box_id = ++box.lastId,
                          .present_box_type = ORDINARY_PRESENT,
                          .send_at = player.world.now,
                          .expire_time = player.world.now + Tuning::PRESENT_LIFETIME_DAYS * TimeSpan::DAY,
                          .gain_category = reward.gain_category,
                          .gain_master_code = reward.gain_master_code,
                          .quantity = reward.gain_quantity});
}

void Deliver(Player& player, const RewardVO& reward, const std::string& message) {
  const std::string& category = reward.gain_category;
  if (category == Category::ITEM || category == Category::CARD || category == Category::ROOM_OBJECT) {
    return SendPresent(player, reward, message);
  }
  Grant(player, reward);
}

}  // namespace tunora::local
