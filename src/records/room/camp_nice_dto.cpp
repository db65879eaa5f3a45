/*
 * Builds the like history and the rewards for likes, resolving master records during construction.
 * The history wraps each like, counts the new ones and pairs each reward with its number of likes.
 */
#include "records/room/camp_nice_dto.h"

#include "foundation/logging/debug.h"
#include "foundation/utils/unix_time.h"
#include "records/card/card_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "records/room/or_empty.h"
#include "server/vo/room_vo.h"

namespace tunora {

CampNiceListDTO::CampNiceListDTO(Shared<CampNiceListVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_cardMaster(finder.FindMaster<CardMasterDTO>(MainCardMasterCode())) {
  if (DecorationMasterCode().empty()) {
    Debug::LogError("称号マスターコード配列がありません");
    // The card is already set here; just the title stays null.
    return;
  }
  const std::string& code = DecorationMasterCode().front();
  m_decorationMaster = finder.FindMaster<DecorationMasterDTO>(code);
  if (!m_decorationMaster) Debug::LogError("DecorationMasterDTO取得エラー(Code : " + code + ")");
}

bool CampNiceListDTO::IsVisitable() const {
  // A friend request under way is not enough: with FRIEND, the status has to be Friend itself.
  return RoomDisclosureRange() == DisclosureType::ALL ||
         (RoomDisclosureRange() == DisclosureType::FRIEND && FriendStatus() == StatusType::Friend);
}

std::string CampNiceListDTO::ActionedTime() const {
  // Date parts are not padded but the time is: "2024/3/5", then "09:07".
  return UnixTime::FromUnixTime(m_vo->actioned_at).ToString("yyyy/M/d\nHH:mm");
}

CampNiceHistoryDTO::CampNiceHistoryDTO(const Shared<CampNiceHistoryVO>& vo, IMasterFinder& finder)
    : m_niceCountDTO(MakeShared<CampNiceCountDTO>(OrEmpty(vo->nice_counts))) {
  for (const auto& like : vo->list) {
    m_niceList.push_back(MakeShared<CampNiceListDTO>(like, finder));
    if (like->is_new) ++NewNiceCount;
  }
  // The reward row holds the category, code and quantity itself, so RewardOfRow can build from it
  // directly.
  for (const auto& reward : vo->rewards) m_rewards.push_back({reward->nice_count, RewardOfRow(*reward, finder)});
}

CampNiceRewardDTO::CampNiceRewardDTO(Shared<CampNiceRewardVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_reward(MakeShared<RewardDTO>(OrEmpty(m_vo->reward), finder)) {}

}  // namespace tunora
