/*
 * Requests a character's rank-up through the character proxy, on a task of its own, and passes the
 * rewards to the caller's callback when they arrive. It also gathers the picture packs of the
 * items held as gifts.
 */
#include "screens/room/characters/camp_characters.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/character/character_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/item/item_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/user/login_dto.h"
#include "server/master/master_proxy.h"

namespace tunora {

void CampCharacters::RequestCharacterRankUp(int64_t characterId, const std::string& itemCode, int count,
                                            Action<Shared<CharacterRankupRewardsDTO>> success) {
  StartTask(SendCharacterRankUp(characterId, itemCode, count, std::move(success)));
}

// The code and the callback are taken by value: the coroutine can outlive the caller's arguments.
Task CampCharacters::SendCharacterRankUp(int64_t characterId, std::string itemCode, int count,
                                         Action<Shared<CharacterRankupRewardsDTO>> success) {
  const auto rewards = co_await RootProxy()->GetProxy<CharacterProxy>().RequestCharacterRankUp(characterId, itemCode,
                                                                                               count, m_room.login);
  // Without rewards the callback stays silent, so the caller hears nothing of a failed request.
  if (rewards && success) success(*rewards);
}

PackPaths CampCharacters::GiftItemPictures() const {
  PackPaths pictures;
  for (const auto& item : m_GiftItems) {
    // An item without a master is skipped, so the list can be shorter than the gift items.
    if (item->ItemMaster()) pictures.push_back(item->ItemMaster()->AssetBundleName());
  }
  return pictures;
}

}  // namespace tunora
