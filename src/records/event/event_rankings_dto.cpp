/*
 * Builds the ranking objects from the server's answers, looking up cards, titles and characters by
 * code during construction so that the getters need no finder. A page wraps its rows in the order
 * received, while a friend's places are sorted here. The friend is first copied into a FriendVO,
 * because FriendDTO is built from that type.
 */
#include "records/event/event_rankings_dto.h"

#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/friend/friend_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/profile_vo.h"

namespace tunora {

EventRankingUserDTO::EventRankingUserDTO(Shared<EventRankingUserVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_mainCard(finder.FindMaster<CardMasterDTO>(m_vo->main_card_master_code)) {
  const auto& decorations = m_vo->decoration_master_codes;
  // Only the first title is used; without one m_decoration stays null and its bundle name comes
  // out empty.
  if (!decorations.empty()) m_decoration = finder.FindMaster<DecorationMasterDTO>(decorations.front());
}

std::string EventRankingUserDTO::CardAssetBundleName() const {
  if (!m_mainCard) return "";
  return IsAwake() ? m_mainCard->AssetBundleAwakeName() : m_mainCard->AssetBundleNormalName();
}

std::string EventRankingUserDTO::DecorationAssetBundleName() const {
  return m_decoration ? m_decoration->AssetBundleName() : "";
}

EventRankingsDTO::EventRankingsDTO(Shared<EventRankingsVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  for (const auto& row : m_vo->ranking) m_eventRankingList.push_back(MakeShared<EventRankingDTO>(row, finder));
}

EventSubRankingDTO::EventSubRankingDTO(Shared<EventSubRankingVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_characterMaster(finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code)) {}

EventFriendCharacterRankingDTO::EventFriendCharacterRankingDTO(const Shared<EventFriendCharacterRankingVO>& vo,
                                                               IMasterFinder& finder) {
  // The answer holds a friend's keys under their usual names.
  const auto user = MakeShared<FriendVO>(FromJson<FriendVO>(ToJson(*vo)));
  // Set by hand so that Status() and IsFriend() agree on the friendship, whatever the copied keys
  // held.
  user->status = static_cast<int>(FriendDTO::STATUS::FRIEND);
  user->is_friend = true;
  m_userData = MakeShared<FriendDTO>(user, finder);

  for (const auto& row : vo->ranking) m_characterRanking.push_back(MakeShared<EventSubRankingDTO>(row, finder));
  // Equal ranks fall back to the character's order: (2, 5), (1, 9), (1, 3) become (1, 3), (1, 9),
  // (2, 5). A place whose character is not found counts as order 0.
  std::ranges::stable_sort(m_characterRanking, {}, [](const auto& row) {
    return std::pair(row->Rank(), row->CharacterMaster() ? row->CharacterMaster()->OrderIndex() : 0);
  });
}

}  // namespace tunora
