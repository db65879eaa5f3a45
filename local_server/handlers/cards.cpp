#include "local_server/rules/cards.h"

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/item_vo.h"
#include "server/vo/skill_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int TUTORIAL_LEVEL_UP_STEP = 50;

/// The lesson's level-up is made once, whatever is reported again.
struct TutorialCardState {
  bool isLevelled = false;
  RECORD_FIELDS(isLevelled)
};

Shared<CardVO> NamedCard(Call& call) { return OwnedCard(call.Me(), call.Id("card_id")); }

void PayGrowthPoints(Player& player, int amount) {
  Withdraw(player.State<UserState>().growthPoints, amount, "growth points");
}

int ExpToCap(const Masters& masters, const CardVO& card) {
  const auto& master = masters.Get<CardMasterVO>(card.card_master_code);
  const auto totalAt = [&](int level) { return masters.Get<CardLevelMasterVO>(std::to_string(level)).total_exp; };
  return totalAt(card.is_awake ? master.awake_level_cap : master.level_cap) - totalAt(card.level) - card.level_exp;
}

/// What the level-up panel previews when plus is pressed while it can be: whole levels, as many as the points buy, up
/// to the cap. The first costs what is left of the card's present level.
int ExpOfAffordableLevels(const Masters& masters, const CardVO& card, int points) {
  const auto& master = masters.Get<CardMasterVO>(card.card_master_code);
  const int cap = card.is_awake ? master.awake_level_cap : master.level_cap;
  int spent = 0;
  for (int level = card.level; level < cap; ++level) {
    const auto* row = masters.Find<CardLevelMasterVO>(std::to_string(level));
    const int cost = (row ? row->next_exp : 0) - (level == card.level ? card.level_exp : 0);
    if (!row || cost <= 0 || spent + cost > points) break;
    spent += cost;
  }
  return spent;
}

/// Points beyond the level cap are not taken.
CardLevelUpVO LevelUp(Call& call) {
  const auto card = NamedCard(call);
  const int points = std::min(call.Int("card_growth_point"), ExpToCap(call.masters, *card));
  PayGrowthPoints(call.Me(), points);
  if (AddCardExp(call.masters, *card, points) > 0)
    Raise(call.Me(), Deed{Deed::LEVEL_UP_CARD, 1, card->card_master_code});
  return {card, MakeShared<UserParamVO>(UserParams(call.Me()))};
}

SkillLevelUpVO SkillLevelUp(Call& call) {
  const auto card = NamedCard(call);
  const auto& skill = call.masters.Get<SkillMasterVO>(card->skill_master_code);
  Require(!skill.next_skill_master_code.empty(), "The skill is at its highest level.");
  Require(call.Int("card_growth_point") >= skill.next_exp, "Not enough growth points.");
  PayGrowthPoints(call.Me(), skill.next_exp);
  card->skill_master_code = skill.next_skill_master_code;
  card->skill_level = call.masters.Get<SkillMasterVO>(card->skill_master_code).level;
  return {1, card, MakeShared<UserParamVO>(UserParams(call.Me()))};
}

CardProfesslonalLvUpVO AddProfessionalPoints(Call& call) {
  CardProfesslonalLvUpVO answer{NamedCard(call), Array<Shared<ItemVO>>::Empty()};
  const int limit = call.masters.Get<CardMasterVO>(answer.card->card_master_code).professional_point_max;
  Require(answer.card->professional_point < limit, "The card has all its professional points.");
  for (const auto& use : RequireEntries(call.Payload<UseItemArrayVO>().use_items, "An item to use is missing.")) {
    const auto& item = call.masters.Get<ItemMasterVO>(use->code);
    Require(item.category == "PROFESSIONAL_POINT", "That item cannot be used on a card.");
    PayItem(call.Me(), item.code, use->quantity);
    Deposit(answer.card->professional_point, int64_t{item.effect_value} * use->quantity, limit);
    answer.items.push_back(MakeShared<ItemVO>(Item(call.Me(), item.code)));
  }
  return answer;
}

IsAwakeIllustCardVO ChangeIllustration(Call& call) {
  const auto card = NamedCard(call);
  card->is_awake_illust = card->is_awake && call.Int("is_awake_illust") != 0;
  return {card};
}

/// The detail page asks for this whenever it opens a card, so it also ends the card's time as a new one.
CardStorysVO GetStory(Call& call) {
  const auto card = NamedCard(call);
  card->is_new = 0;
  CardStorysVO answer{Array<Shared<CardStoryVO>>::Empty()};
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (story.target_master_code != card->card_master_code) continue;
    answer.is_set = true;
    const Possession* owned = FindPossession(call.Me(), Category::STORY, story.code);
    if (owned || !story.is_lock)
      answer.story.push_back(MakeShared<CardStoryVO>(story.code, int{owned && owned->isNew}));
  }
  return answer;
}

/// The card lesson reports its level-up as a step, without card or points: the tutorial's card rises as far as the
/// points held buy, and is paid from them.
const On<TutorialStep> LEVEL_TUTORIAL_CARD([](Player& player, TutorialStep& step) {
  if (step.status != TUTORIAL_LEVEL_UP_STEP) return;
  const auto card = FindCard(player, TUTORIAL_CARD);
  Require(card != nullptr, "The lesson's card is missing.");
  if (!std::exchange(player.State<TutorialCardState>().isLevelled, true)) {
    const Masters& masters = player.world.masters;
    const int points = ExpOfAffordableLevels(masters, *card, player.State<UserState>().growthPoints);
    PayGrowthPoints(player, points);
    if (AddCardExp(masters, *card, points) > 0) Raise(player, Deed{Deed::LEVEL_UP_CARD, 1, card->card_master_code});
  }
  step.answer = ToJson(CardLevelUpVO{card, MakeShared<UserParamVO>(UserParams(player))});
});

const Routes ROUTES{
    Put("/api/cards/level_up", LevelUp),
    Put("/api/cards/skill_level_up", SkillLevelUp),
    Put("/api/cards/add_professional_point", AddProfessionalPoints),
    Put("/api/cards/change_awake_illust", ChangeIllustration),
    Get("/api/cards/story", GetStory),
};

}  // namespace

}  // namespace tunora::local
