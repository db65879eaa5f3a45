/*
 * Serves a character's page, gifts, costumes and new marks. DetailOf is the common ground: it
 * narrows the tables to the voices, costumes and stories of one character that the player can use.
 * The costume list and the costume change both filter its result, and HasNews reduces it to the
 * one mark shown on the character. A character's mark is therefore derived from their things, and
 * has to be worked out again whenever the mark of one of those things changes.
 */
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/character_ranks.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/training.h"
#include "local_server/rules/user.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora::local {
namespace {

// The set_type of the costumes that ChangeCostume accepts.
constexpr int MODEL_COSTUME = 1;
/// The step that ends the lesson on the character's page.
constexpr int CHARACTER_LESSON_END = 90;

Shared<CharacterVO> NamedCharacter(Call& call) { return OwnedCharacter(call.Me(), call.Id("character_id")); }

/// None while the thing is locked.
Shared<NewVO> Unlocked(Player& player, const std::string& category, const std::string& code, bool isLock) {
  // Things that are not locked need no possession: they are listed without a new mark. A locked
  // thing is listed once it is owned, with the mark of that possession.
  const Possession* owned = FindPossession(player, category, code);
  return owned || !isLock ? MakeShared<NewVO>(code, owned && owned->isNew) : nullptr;
}

CharacterDetailVO DetailOf(Player& player, const CharacterVO& character) {
  const Masters& masters = player.world.masters;
  const auto isTheirs = [&](const auto& row) { return row.character_master_code == character.character_master_code; };
  CharacterDetailVO detail;
  for (const auto& voice : masters.All<VoiceMasterVO>()) {
    // The owner is checked first, so possessions are searched just for this character's rows.
    const auto entry = isTheirs(voice) ? Unlocked(player, Category::VOICE, voice.code, voice.is_lock) : nullptr;
    if (entry) detail.voice.push_back(entry);
    // The voices to play on the page are those of the unlocked ones that the table marks for it,
    // so a locked voice is never among them.
    if (entry && voice.is_character_detail) detail.play_voice_master_code.push_back(voice.code);
  }
  for (const auto& costume : masters.All<CostumeMasterVO>()) {
    const auto entry = isTheirs(costume) ? Unlocked(player, Category::COSTUME, costume.code, costume.is_lock) : nullptr;
    if (entry) detail.costume.push_back(entry);
  }
  for (const auto& role : masters.All<AdventStoryCharacterMasterVO>()) {
    if (!isTheirs(role)) continue;
    // Stories have no single owner, so the cast table decides whose they are, while the lock is
    // read from the story itself.
    const auto& story = masters.Get<StoryMasterVO>(role.story_master_code);
    if (const auto entry = Unlocked(player, Category::STORY, story.code, story.is_lock)) detail.story.push_back(entry);
  }
  return detail;
}

bool HasNews(const CharacterDetailVO& detail) {
  const auto isNew = [](const Shared<NewVO>& entry) { return entry->is_new > 0; };
  return std::ranges::any_of(detail.voice, isNew) || std::ranges::any_of(detail.costume, isNew) ||
         std::ranges::any_of(detail.story, isNew);
}

CharacterDetailVO GetDetail(Call& call) {
  const auto character = NamedCharacter(call);
  CharacterDetailVO detail = DetailOf(call.Me(), *character);
  // Opening the page does not clear the mark; it brings it into line with the things listed. The
  // marks on the things themselves go through RemoveNewMark.
  character->is_new = HasNews(detail);
  return detail;
}

// For each of the character's cards, adds up what its rank limit nodes give: max_gain over all of
// them, current_gain over the released ones. With nodes of 5, 5 and 10, the first two released,
// the card reports 10 of 20. A card without such nodes is still listed.
RankDetailsVO GetRankDetails(Call& call) {
  RankDetailsVO details{Array<Shared<RankDetailVO>>::Empty()};
  const auto character = FindCharacter(call.Me(), call.Text("character_master_code"));
  for (const auto& card : call.Me().State<CardsState>().cards) {
    // A character whom the player does not have gives an empty list, not a refusal.
    if (!character || card->character_id != character->id) continue;
    RankDetailVO detail{.card_master_code = card->card_master_code, .is_awake = card->is_awake};
    for (const auto& node : BoardNodes(call.masters, call.masters.Get<CardMasterVO>(card->card_master_code))) {
      if (node.icon_file_name != NodeIcon::RANK_LIMIT) continue;
      detail.max_gain += node.gain_quantity;
      if (IsNodeReleased(call.Me(), card->card_master_code, node)) detail.current_gain += node.gain_quantity;
    }
    details.rank_gain_info.push_back(MakeShared<RankDetailVO>(detail));
  }
  return details;
}

CharacterRankUpRewardsVO GiveGifts(Call& call) {
  const auto character = NamedCharacter(call);
  // The gifts are paid for one by one, but their experience is granted in a single step at the
  // end: three gifts worth 100 and one worth 500 give 800 at once. If a later gift is refused, the
  // earlier payments are not saved, because records are stored when the call succeeds.
  int exp = 0;
  for (const auto& gift : RequireEntries(call.Payload<CharacterRankUpVO>().use_items, "A gift is missing.")) {
    const auto& item = call.masters.Get<ItemMasterVO>(gift->code);
    Require(item.category == "CHARACTER_RANK_UP_ITEM", "That item is no gift.");
    PayItem(call.Me(), item.code, gift->quantity);
    exp += item.effect_value * gift->quantity;
  }
  return GiveCharacterExp(call.Me(), character, exp);
}

CharacterCostumeCollectionsVO CostumesOf(Player& player, const CharacterVO& character, int setType) {
  CharacterCostumeCollectionsVO costumes{Array<Shared<CharacterCostumeCollectionVO>>::Empty()};
  // Starting from DetailOf keeps locked costumes out, so both callers see the same selection.
  for (const auto& entry : DetailOf(player, character).costume) {
    if (player.world.masters.Get<CostumeMasterVO>(entry->code).set_type == setType)
      costumes.costume.push_back(
          MakeShared<CharacterCostumeCollectionVO>(entry->code, static_cast<int>(entry->is_new)));
  }
  return costumes;
}

CharacterCostumeCollectionsVO ListCostumes(Call& call) {
  return CostumesOf(call.Me(), *NamedCharacter(call), call.Int("set_type"));
}

CharacterVO ChangeCostume(Call& call) {
  const auto character = NamedCharacter(call);
  const std::string code = call.Text("costume_master_code");
  // Checked against the very list that the player can see for this set, so a locked costume,
  // another character's or one of a different set is refused.
  Require(std::ranges::any_of(CostumesOf(call.Me(), *character, MODEL_COSTUME).costume,
                              [&](const auto& costume) { return costume->code == code; }),
          "You have no such costume.");
  character->costume_master_code = code;
  return *character;
}

/// Nothing reads a character's three cards back, so they are only checked.
void SetCards(Call& call) {
  // Called for its check alone; the character it returns is not needed.
  OwnedCharacter(call.Me(), call.Id("id"));
  for (const char* position : {"position1", "position2", "position3"}) {
    // An id of 0 stands for an empty position and is not looked up.
    if (call.Id(position) != 0) OwnedCard(call.Me(), call.Id(position));
  }
}

Json ListFigures(Call& call) {
  return JsonObject{{"chibi_chara_masters", ToJson(call.masters.All<ChibiCharaMasterVO>())}};
}

SituationCardsVO ListSituationCards(Call& call) {
  SituationCardsVO cards{Array<Shared<SituationCardVO>>::Empty()};
  for (const Possession& card : Possessions(call.Me(), Category::SITUATION_CARD))
    cards.situation_card.push_back(MakeShared<SituationCardVO>(card.code, int{card.isNew}));
  return cards;
}

/// A character's own mark goes with the last mark among their things.
RemoveNewMarkVO RemoveNewMark(Call& call) {
  Player& player = call.Me();
  const std::string category = call.Text("gain_category");
  const std::string code = call.Text("gain_master_code");
  // Taken before any mark is cleared, so that characters who had no news to begin with are neither
  // touched nor reported. The vector is a copy, which erase_if may shorten without removing
  // characters from the player's record, but its entries are shared, so clearing is_new below does
  // reach that record.
  std::vector<Shared<CharacterVO>> hadNews = player.State<CharactersState>().characters;
  std::erase_if(hadNews, [&](const auto& character) { return !HasNews(DetailOf(player, *character)); });

  // A card keeps its mark on itself, other things on their possession. The client's "RoomMaster"
  // is translated to the category under which room objects are held. A thing that is not found is
  // passed over without refusing the call.
  if (const auto card = category == Category::CARD ? FindCard(player, code) : nullptr) card->is_new = 0;
  if (Possession* owned = FindPossession(player, category == "RoomMaster" ? Category::ROOM_OBJECT : category, code))
    owned->isNew = false;

  RemoveNewMarkVO answer{{code}};
  for (const auto& character : hadNews) {
    // With a new voice and a new costume, removing the voice's mark leaves the character marked;
    // removing the costume's mark as well clears the character and names them in the answer.
    if (HasNews(DetailOf(player, *character))) continue;
    character->is_new = 0;
    answer.removed.push_back(character->character_master_code);
  }
  return answer;
}

/// The end of the lesson on the character's page gives nothing: the client goes on to the title and the name.
const On<TutorialStep> END_CHARACTER_LESSON([](Player&, TutorialStep& step) {
  if (step.status == CHARACTER_LESSON_END) step.answer = JsonObject{};
});

const Routes ROUTES{
    Get("/api/characters", GetDetail),
    Get("/api/characters/rank_detail", GetRankDetails),
    Put("/api/characters/rank_up", GiveGifts),
    Get("/api/characters/costume", ListCostumes),
    Put("/api/characters/change_costume", ChangeCostume),
    Put("/api/characters/:id", SetCards),
    Get("/api/viewer/chibi_chara_masters", ListFigures),
    Get("/api/collections/situation_card", ListSituationCards),
    Put("/api/collections/remove_new_mark", RemoveNewMark),
};

}  // namespace

}  // namespace tunora::local
