#include <set>

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "server/vo/base_master_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/gacha_vo.h"
#include "server/vo/item_vo.h"

namespace tunora::local {
namespace {

constexpr int DAILY_LIMIT = 1;
constexpr int PICK_UP = 1;
constexpr int NOT_PICK_UP = 2;
constexpr int TERM_PICK_UP = 2;
constexpr int TARGETING = 3;
constexpr int SR = 3;
constexpr int SSR = 4;
constexpr int UNLIMITED = -1;

/// The steps of a step-up gacha are gachas of their own that share the code; a player sees only the step that they
/// have reached. After the last step the steps start again at `loop_step_index`, `max_loop_count` times in all (100 or
/// more for ever).
struct GachaStepMasterVO {
  std::string code;
  int step = 0;
  int loop_step_index = 1;
  int max_loop_count = 0;
  RECORD_FIELDS(code, step, loop_step_index, max_loop_count)
};

struct GachaMasterVO : BaseMasterVO {
  std::string code;
  GachaInfoVO info;
  /// In per cent, for the rarities from N up. Within a rarity every card is as likely, but for the rarity's pick-up
  /// cards, which share half of its rate.
  std::vector<double> rates;
  std::vector<GachaCourseVO> courses;
  /// A targeting gacha's cards on offer, by character: the player picks one SSR and one SR card among them.
  GachaTargetingVO targeting;
  /// A term pick-up gacha's terms, each with its featured cards; the one under way is offered.
  std::vector<GachaTermPickUpVO> term_pick_ups;
  GachaStepMasterVO step_up;
  RECORD_FIELDS(code, info, rates, courses, targeting, term_pick_ups, step_up)
};

struct DrawCount {
  int count = 0;
  int64_t lastAt = 0;
  RECORD_FIELDS(count, lastAt)
};

/// Where a player stands in a step-up gacha.
struct StepUpProgress {
  int step = 1;
  int loopCount = 0;
  int drawCount = 0;
  RECORD_FIELDS(step, loopCount, drawCount)
};

struct GachaState {
  std::map<std::string, DrawCount> byCourse;
  std::map<std::string, StepUpProgress> stepUps;
  RECORD_FIELDS(byCourse, stepUps)
};

constexpr int ENDLESS_LOOPS = 100;

bool IsStepUp(const GachaMasterVO& gacha) { return !gacha.step_up.code.empty(); }

StepUpProgress& ProgressOf(Player& player, const GachaMasterVO& gacha) {
  return player.State<GachaState>().stepUps[gacha.step_up.code];
}

/// A step-up gacha is offered to a player at the step that they have reached, until its loops are used up.
bool IsOfferedTo(Player& player, const GachaMasterVO& gacha) {
  if (!IsStepUp(gacha)) return true;
  const StepUpProgress& progress = ProgressOf(player, gacha);
  const bool hasLoopsLeft =
      gacha.step_up.max_loop_count >= ENDLESS_LOOPS || progress.loopCount < gacha.step_up.max_loop_count;
  return progress.step == gacha.step_up.step && hasLoopsLeft;
}

Shared<GachaStepUpVO> StepUpOf(Player& player, const GachaMasterVO& gacha) {
  if (!IsStepUp(gacha)) return nullptr;
  const StepUpProgress& progress = ProgressOf(player, gacha);
  return MakeShared<GachaStepUpVO>(GachaStepUpVO{gacha.step_up.code, gacha.step_up.max_loop_count,
                                                 gacha.step_up.loop_step_index, gacha.step_up.step, progress.loopCount,
                                                 progress.drawCount});
}

/// On to the next step, or from the last back to the loop's first.
void StepOn(Player& player, const Masters& masters, const GachaMasterVO& gacha) {
  if (!IsStepUp(gacha)) return;
  int lastStep = 0;
  for (const auto& other : masters.All<GachaMasterVO>()) {
    if (other.step_up.code == gacha.step_up.code) lastStep = std::max(lastStep, other.step_up.step);
  }
  StepUpProgress& progress = ProgressOf(player, gacha);
  ++progress.drawCount;
  if (gacha.step_up.step < lastStep) {
    progress.step = gacha.step_up.step + 1;
  } else {
    progress.step = gacha.step_up.loop_step_index;
    ++progress.loopCount;
  }
}

/// Cards that a developer has asked a gacha to give next, in order.
struct DebugGachaState {
  std::map<std::string, std::vector<std::string>> cardsByGacha;
  RECORD_FIELDS(cardsByGacha)
};

bool IsOpen(const GachaMasterVO& gacha, int64_t now) { return IsWithin(now, gacha.info.start_at, gacha.info.end_at); }

DrawCount& DrawsOf(Player& player, const GachaMasterVO& gacha, const GachaCourseVO& course) {
  DrawCount& draws = player.State<GachaState>().byCourse[fmt::format("{}/{}", gacha.code, course.course_index)];
  if (course.draw_limit_type == DAILY_LIMIT && draws.lastAt < Calendar::DayStart(player.world.now)) draws.count = 0;
  return draws;
}

/// A course without a limit has −1 draws left.
GachaCourseVO AsOffered(Player& player, const GachaMasterVO& gacha, GachaCourseVO course) {
  const bool isUnlimited = course.draw_limit_total == 0;
  course.remain_count =
      isUnlimited ? UNLIMITED : std::max(0, course.draw_limit_total - DrawsOf(player, gacha, course).count);
  course.is_draw_permission = isUnlimited || course.remain_count > 0;
  return course;
}

/// The rarities below the guaranteed one give it their share.
std::vector<double> RatesFrom(const GachaMasterVO& gacha, int guaranteedRarity) {
  std::vector<double> rates = gacha.rates;
  for (int rarity = 1; rarity < guaranteedRarity; ++rarity) rates.at(rarity) += std::exchange(rates.at(rarity - 1), 0);
  return rates;
}

const GachaTermPickUpVO* CurrentTerm(const GachaMasterVO& gacha, int64_t now) {
  const auto term = std::ranges::find_if(
      gacha.term_pick_ups, [now](const GachaTermPickUpVO& each) { return IsWithin(now, each.start_at, each.end_at); });
  return term == gacha.term_pick_ups.end() ? nullptr : &*term;
}

/// A term pick-up gacha is on offer only during one of its terms.
bool IsOffered(const GachaMasterVO& gacha, int64_t now) {
  return IsOpen(gacha, now) && (gacha.info.pick_up_type != TERM_PICK_UP || CurrentTerm(gacha, now));
}

bool IsTargetOffered(const GachaMasterVO& gacha, const std::string& card) {
  return std::ranges::any_of(gacha.targeting.targeting_gacha_cards_info, [&](const auto& character) {
    return std::ranges::find(character->card_master_codes, card) != character->card_master_codes.end();
  });
}

/// The targets that the call names, checked against what the gacha offers. A draw needs one SSR and one SR card.
std::vector<std::string> Targets(Call& call, const GachaMasterVO& gacha, bool isDraw) {
  const auto codes = call.Has("targeting_card_master_codes")
                         ? call.Value<std::vector<std::string>>("targeting_card_master_codes")
                         : std::vector<std::string>{};
  std::set<int> rarities;
  for (const std::string& code : codes) {
    const CardMasterVO* card = call.masters.Find<CardMasterVO>(code);
    Require(card && IsTargetOffered(gacha, code), "That card is not on offer in this gacha.");
    Require(card->rarity == SSR || card->rarity == SR, "That card is not on offer in this gacha.");
    Require(rarities.insert(card->rarity).second, "Pick one SSR card and one SR card.");
  }
  if (isDraw) Require(rarities.size() == 2, "Pick one SSR card and one SR card first.");
  return codes;
}

/// The featured cards of the draw: the targets, or the shown cards of the term under way.
std::vector<std::string> PickUps(Call& call, const GachaMasterVO& gacha, bool isDraw) {
  if (gacha.info.pick_up_type == TARGETING) return Targets(call, gacha, isDraw);
  if (gacha.info.pick_up_type != TERM_PICK_UP) return {};
  const GachaTermPickUpVO* term = CurrentTerm(gacha, call.now);
  Require(term && (!isDraw || call.Text("term_pick_up_gacha_master_code") == term->code), "That pick-up has ended.");
  std::vector<std::string> cards;
  for (const auto& card : term->term_pick_up_gacha_cards_info) {
    if (card->is_view_pickup) cards.push_back(card->card_master_code);
  }
  return cards;
}

GachasVO ListGachas(Call& call) {
  GachasVO list;
  for (const auto& gacha : call.masters.All<GachaMasterVO>()) {
    if (!IsOffered(gacha, call.now) || !IsOfferedTo(call.Me(), gacha)) continue;
    const auto entry = MakeShared<GachaVO>(
        GachaVO{.gacha = MakeShared<GachaInfoVO>(gacha.info), .step_up = StepUpOf(call.Me(), gacha)});
    entry->gacha->code = gacha.code;
    if (gacha.info.pick_up_type == TARGETING) entry->targeting = MakeShared<GachaTargetingVO>(gacha.targeting);
    if (gacha.info.pick_up_type == TERM_PICK_UP) {
      entry->term_pick_up = MakeShared<GachaTermPickUpVO>(*CurrentTerm(gacha, call.now));
      entry->term_pick_up->gacha_master_code = gacha.code;
    }
    for (const auto& course : gacha.courses)
      entry->course.push_back(MakeShared<GachaCourseVO>(AsOffered(call.Me(), gacha, course)));
    list.gachas.push_back(entry);
  }
  return list;
}

/// A rarity's cards, split into the featured ones and the others.
struct RarityCards {
  std::vector<std::string> pickUps;
  std::vector<std::string> others;
};

RarityCards CardsOf(const Masters& masters, int rarity, const std::vector<std::string>& pickUps) {
  RarityCards cards;
  for (const auto* card : masters.Where(&CardMasterVO::rarity, rarity)) {
    (std::ranges::find(pickUps, card->code) != pickUps.end() ? cards.pickUps : cards.others).push_back(card->code);
  }
  return cards;
}

/// The group's rate carries its sign; the rate of each card line is a bare number, to which the rate list adds it.
Shared<GachaCardInfoVO> RateGroup(int pickType, const std::vector<std::string>& cards, double rate) {
  const auto group = MakeShared<GachaCardInfoVO>(GachaCardInfoVO{pickType, fmt::format("{:.3f}%", rate)});
  for (const std::string& card : cards) {
    group->cards.push_back(
        MakeShared<GachaDetailCardVO>(GachaDetailCardVO{card, fmt::format("{:.3f}", rate / cards.size())}));
  }
  return group;
}

std::vector<Shared<GachaCardInfoVO>> RateGroups(const RarityCards& cards, double rate) {
  if (cards.pickUps.empty()) return {RateGroup(NOT_PICK_UP, cards.others, rate)};
  if (cards.others.empty()) return {RateGroup(PICK_UP, cards.pickUps, rate)};
  return {RateGroup(PICK_UP, cards.pickUps, rate / 2), RateGroup(NOT_PICK_UP, cards.others, rate / 2)};
}

GachaCardDetailsVO ShowRates(Call& call) {
  const auto& gacha = call.masters.Get<GachaMasterVO>(call.Text("gacha_master_code"));
  Require(IsOffered(gacha, call.now), "That gacha has ended.");
  const std::vector<std::string> pickUps = PickUps(call, gacha, false);
  int guaranteed = 0;
  for (const auto& course : gacha.courses) guaranteed = std::max(guaranteed, course.guaranteed_minimum_rarity);
  const std::vector<double> forced = RatesFrom(gacha, guaranteed);

  GachaCardDetailsVO details{.pick_up_card_master_codes = pickUps};
  for (int rarity = static_cast<int>(gacha.rates.size()); rarity >= 1; --rarity) {
    if (gacha.rates[rarity - 1] <= 0) continue;
    const auto detail = MakeShared<GachaCardDetailVO>(GachaCardDetailVO{.rarity = rarity, .is_rate_display = 1});
    const RarityCards cards = CardsOf(call.masters, rarity, pickUps);
    detail->info = RateGroups(cards, gacha.rates[rarity - 1]);
    if (guaranteed > 0 && rarity >= guaranteed) detail->force = RateGroups(cards, forced[rarity - 1]);
    details.detail.push_back(detail);
  }
  return details;
}

void PayForDraw(Player& player, const GachaCourseVO& course, const std::string& item) {
  const bool isFirst = item == course.use_item_master_code1;
  Require(isFirst || (!item.empty() && item == course.use_item_master_code2), "That does not pay for this draw.");
  const int price = isFirst ? course.price1 : course.price2;
  isFirst&& course.is_paid ? PayPaidGems(player, price) : PayItem(player, item, price);
}

std::string PickCard(Player& player, const GachaMasterVO& gacha, int guaranteedRarity,
                     const std::vector<std::string>& pickUps) {
  if (auto& asked = player.State<DebugGachaState>().cardsByGacha[gacha.code]; !asked.empty()) {
    std::string code = std::move(asked.front());
    asked.erase(asked.begin());
    return code;
  }
  const int rarity = static_cast<int>(player.world.PickWeighted(RatesFrom(gacha, guaranteedRarity))) + 1;
  const RarityCards cards = CardsOf(player.world.masters, rarity, pickUps);
  const bool isPickUp = cards.others.empty() || (!cards.pickUps.empty() && player.world.Random(0, 2) == 0);
  const std::vector<std::string>& from = isPickUp ? cards.pickUps : cards.others;
  return from.at(player.world.Random(0, static_cast<int>(from.size())));
}

void GiveCard(Player& player, const std::string& code, GachaResultCardsVO& result) {
  const AddedCard added = AddCard(player, code);
  result.cards.push_back(MakeShared<GachaResultCardVO>(
      GachaResultCardVO{code, added.card->limit_break, added.isNewCard, added.gachaPoints, added.isNewCharacter}));
  result.add_cards.push_back(added.card);
  result.add_characters.push_back(added.character);
}

Shared<GachaResultResourcesVO> Balances(Player& player) {
  const UserState& user = player.State<UserState>();
  const auto balances = MakeShared<GachaResultResourcesVO>(GachaResultResourcesVO{
      user.gachaPoints, {}, user.freeGems, user.paidGems, user.monthlyBilling, user.growthPoints});
  for (const ItemVO& ticket : HeldItems(player, "GACHA_TICKET")) {
    balances->items.push_back(
        MakeShared<GachaResourceItemVO>(GachaResourceItemVO{ticket.item_master_code, ticket.quantity}));
  }
  return balances;
}

GachaResultVO Draw(Call& call) {
  Player& player = call.Me();
  const auto& gacha = call.masters.Get<GachaMasterVO>(call.Text("gacha_master_code"));
  const auto course = std::ranges::find(gacha.courses, call.Int("course_index"), &GachaCourseVO::course_index);
  Require(IsOffered(gacha, call.now) && IsOfferedTo(player, gacha) && course != gacha.courses.end(),
          "That gacha has ended.");
  Require(AsOffered(player, gacha, *course).is_draw_permission, "You have no such draw left.");
  const std::vector<std::string> pickUps = PickUps(call, gacha, true);
  PayForDraw(player, *course, call.Text("item_master_code"));
  DrawCount& draws = DrawsOf(player, gacha, *course);
  draws = {draws.count + 1, call.now};
  StepOn(player, call.masters, gacha);

  const auto result = MakeShared<GachaResultCardsVO>();
  for (int left = course->chain_count; left > 0; --left) {
    GiveCard(player, PickCard(player, gacha, left == 1 ? course->guaranteed_minimum_rarity : 0, pickUps), *result);
  }
  for (const auto& bonus : course->bonuses) Deliver(player, RewardOf(*bonus), "A gift with your draw.");
  Raise(player, Deed{Deed::DRAW_GACHA, course->chain_count, gacha.code});
  result->resources = Balances(player);
  return {result};
}

/// This server never asks for a review, so it has no use for the answer.
void AcceptReview(Call&) {}

void AddDebugCards(Call& call) {
  const auto& gacha = call.masters.Get<GachaMasterVO>(call.Text("gacha_master_code"));
  auto& asked = call.Me().State<DebugGachaState>().cardsByGacha[gacha.code];
  for (const std::string& code : call.Value<std::vector<std::string>>("card_master_codes")) {
    asked.push_back(call.masters.Get<CardMasterVO>(code).code);
  }
}

const Routes ROUTES{Get("/api/gachas", ListGachas), Put("/api/gachas/detail", ShowRates),
                    Post("/api/gachas/draw", Draw), Post("/api/gacha_review", AcceptReview),
                    Post("/api/debug/add_debug_gacha_cards", AddDebugCards)};

}  // namespace
}  // namespace tunora::local
