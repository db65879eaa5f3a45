/*
 * Runs the player's present box: shows it page by page, hands out what is in it and keeps a short
 * history of what was taken. SendPresent fills the box, with the welcome rows for a new player and
 * with a test message on request. Both receive routes go through Open, which moves one present
 * from the box into the history, grants it and raises a deed. Open reports a missing or oversized
 * present in the answer instead of throwing, so a batch carries on with the next one.
 */
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "server/vo/present_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int OLDEST_FIRST = 2;
// AddToHistory drops the oldest line beyond this many, which keeps the player's stored state from
// growing with each present.
constexpr size_t HISTORY_LENGTH = 50;

/// A row of "welcome_present_masters", which only the server reads: a present that waits for every new player.
struct WelcomePresentMasterVO {
  std::string code;
  std::string body;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, body, gain_category, gain_master_code, gain_quantity)
};

struct PresentHistoryState {
  /// The newest first.
  std::vector<Shared<PresentReceivedBoxVO>> received;
  RECORD_FIELDS(received)
};

// Constructing this constant is what registers the handler, so nothing calls it by name.
const On<PlayerCreated> WELCOME([](Player& player, PlayerCreated&) {
  for (const auto& row : player.world.masters.All<WelcomePresentMasterVO>()) {
    SendPresent(player, RewardOf(row), row.body);
  }
});

/// A page beyond the last gives the last, which is what a player who has just emptied it wants.
PresentBoxesVO ListPresents(Call& call) {
  // This has to be a copy: WaitingPresents hands out the box itself, and reversing that would
  // change the stored order.
  std::vector<PresentBoxVO> presents = WaitingPresents(call.Me());
  if (call.Int("sort_type") != OLDEST_FIRST) std::ranges::reverse(presents);

  const int count = static_cast<int>(presents.size());
  // Rounds up, and gives an empty box one page so that the clamp below has a valid range. If a
  // page held 20, 41 presents would give (41 + 19) / 20 = 3 pages, and page 3 would start at index
  // 40 and stop at the count, showing one present.
  const int pages = std::max((count + Tuning::PRESENTS_PER_PAGE - 1) / Tuning::PRESENTS_PER_PAGE, 1);
  PresentBoxesVO page{.current_page = std::clamp(call.Int("page"), 1, pages), .all_page = pages};
  const int first = (page.current_page - 1) * Tuning::PRESENTS_PER_PAGE;
  for (int index = first; index < std::min(first + Tuning::PRESENTS_PER_PAGE, count); ++index) {
    page.present_boxes.push_back(MakeShared<PresentBoxVO>(presents[index]));
  }
  return page;
}

PresentBoxCountVO CountPresents(Call& call) { return {static_cast<int>(WaitingPresents(call.Me()).size())}; }

PresentReceivedBoxesVO ListHistory(Call& call) { return {call.Me().State<PresentHistoryState>().received}; }

void AddToHistory(Player& player, const PresentBoxVO& present) {
  const PresentReceivedBoxVO line{present.body, player.world.now, present.gain_category, present.gain_master_code,
                                  present.quantity};
  auto& history = player.State<PresentHistoryState>().received;
  history.insert(history.begin(), MakeShared<PresentReceivedBoxVO>(line));
  if (history.size() > HISTORY_LENGTH) history.pop_back();
}

/// A present that does not fit stays in the box.
void Open(Player& player, int id, PresentBoxOpenAllVO& answer) {
  // A reference to the box itself, so the erase below really takes the present out. An id sent
  // twice in one batch is therefore not found the second time.
  std::vector<PresentBoxVO>& presents = WaitingPresents(player);
  const auto found = std::ranges::find(presents, id, &PresentBoxVO::present_box_id);
  if (found == presents.end()) {
    answer.present_out_term_error_message = "A present has expired or was received already.";
    return;
  }
  // Built before the erase, which invalidates found, because Grant and the answer still need the
  // reward afterwards.
  const RewardVO reward{found->gain_category, found->gain_master_code, found->quantity};
  // Only items are checked for room; a present of another category goes straight on to Grant.
  if (reward.gain_category == Category::ITEM && !HasRoomFor(player, reward.gain_master_code, reward.gain_quantity)) {
    answer.recive_error_message = "You cannot hold any more of an item. It stays in the box.";
    ++answer.limit_over_item_count;
    return;
  }

  // The history line is read from the present, so it must be written before the present is erased.
  AddToHistory(player, *found);
  presents.erase(found);
  for (const AddedCard& added : Grant(player, reward)) {
    answer.cards.push_back(added.card);
    answer.characters.push_back(added.character);
  }
  answer.rewards.push_back(MakeShared<RewardVO>(reward));
  ++answer.receive_count;
  Raise(player, Deed{Deed::RECEIVE_PRESENT});
}

// Uses the same path as a batch, then passes on only the parts that the single answer has. The
// user's parameters are read after Open so that they show the state after the grant.
PresentBoxOpenVO ReceiveOne(Call& call) {
  PresentBoxOpenAllVO opened;
  Open(call.Me(), call.Int("present_box_id"), opened);
  return {MakeShared<UserParamVO>(UserParams(call.Me())), opened.cards, opened.characters, opened.recive_error_message,
          opened.present_out_term_error_message};
}

PresentBoxOpenAllVO ReceiveSeveral(Call& call) {
  PresentBoxOpenAllVO answer;
  for (const auto& present :
       RequireEntries(call.Payload<PresentBoxOpenAllParamsVO>().present_boxes, "A present is missing.")) {
    // A later refusal overwrites an earlier message, so limit_over_item_count is what tells how
    // many presents did not fit.
    Open(call.Me(), present->present_box_id, answer);
  }
  answer.user = MakeShared<UserParamVO>(UserParams(call.Me()));
  return answer;
}

void SendDummy(Call& call) { SendPresent(call.Me(), {Category::MESSAGE}, "This is a test present."); }

const Routes ROUTES{
    Get("/api/present_boxes", ListPresents),
    Get("/api/present_boxes/count", CountPresents),
    Get("/api/received_present_boxes", ListHistory),
    Put("/api/present_boxes/receive", ReceiveOne),
    Put("/api/present_boxes/collective_receive", ReceiveSeveral),
    Post("/api/present_boxes/dummy_present_box", SendDummy),
};

}  // namespace
}  // namespace tunora::local
