// The room's lesson in the tutorial: its first gift comes with the step that leads into the room, the lesson's chair
// is bought with the step that sets it, and the gift is given with its own step.
#include "local_server/core/events.h"
#include "local_server/core/refusal.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/character_ranks.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/room_master_vo.h"

namespace tunora::local {
namespace {

constexpr int INTO_THE_ROOM = 60;
constexpr int OBJECT_SET = 70;
constexpr int GIFT_GIVEN = 79;

/// The character that the lessons' card belongs to.
Shared<CharacterVO> LessonCharacter(Player& player) {
  const auto* card = player.world.masters.Find<CardMasterVO>(TUTORIAL_CARD);
  return card ? FindCharacter(player, card->character_master_code) : nullptr;
}

const On<TutorialStep> TEACH_THE_ROOM([](Player& player, TutorialStep& step) {
  switch (step.status) {
    case INTO_THE_ROOM:
      if (step.isFirst) AddItem(player, ROOM_LESSON_GIFT, 1);
      break;
    case OBJECT_SET:
      if (step.isFirst) {
        const auto& chair = player.world.masters.Get<RoomObjectMasterVO>(ROOM_LESSON_OBJECT);
        PayGold(player, chair.buy_gold_price);
        AddPossession(player, Category::ROOM_OBJECT, chair.code);
        ++player.State<RoomShopState>().purchased[chair.code];
      }
      break;
    case GIFT_GIVEN: {
      // The room of the lessons holds only the lessons' character, who is the one to be given the gift.
      const Shared<CharacterVO> character = LessonCharacter(player);
      Require(character != nullptr, "There is nobody to give the gift to.");
      CharacterRankUpRewardsVO answer{character, Array<std::string>::Empty(),
                                      Array<Shared<CharactersRankupRewardVO>>::Empty(),
                                      Array<Shared<CharactersRankupRewardVO>>::Empty()};
      if (step.isFirst && ItemCount(player, ROOM_LESSON_GIFT) > 0) {
        const auto& gift = player.world.masters.Get<ItemMasterVO>(ROOM_LESSON_GIFT);
        PayItem(player, gift.code, 1);
        answer = GiveCharacterExp(player, character, gift.effect_value);
      }
      step.answer = ToJson(answer);
      break;
    }
    case ROOM_LESSONS_END:
      if (step.isFirst) PlaceFirstCharacters(player);
      break;
    default: break;
  }
});

}  // namespace
}  // namespace tunora::local
