/*
 * Presents likes between players: a single like, the counts, the history that gathers them, and
 * what giving a like brought. Plain values are read from the shared server rows on each call,
 * while master records and rewards are made once in the constructors.
 */
#pragma once

#include "records/reward/reward_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/room_vo.h"

namespace tunora {

class CardMasterDTO;
class DecorationMasterDTO;
class RewardDTO;

/// One like, and the other player who gave or got it.
class CampNiceListDTO {
 public:
  // FriendStatus() casts the server's number straight to this, so the order matters: 0 is
  // NotFriend and 3 is Friend. Moving a value would change what IsVisitable() answers.
  enum class StatusType { NotFriend, Applying, Request, Friend };
  // Cast from the server in the same way: 0 is ALL, 1 is FRIEND, 2 is NONE.
  enum class DisclosureType { ALL, FRIEND, NONE };

  CampNiceListDTO(Shared<CampNiceListVO> vo, IMasterFinder& finder);

  const std::string& Name() const { return m_vo->name; }
  const std::string& Comment() const { return m_vo->comment; }
  const std::string& DisplayCode() const { return m_vo->display_code; }
  const std::string& RoomName() const { return m_vo->room_name; }
  int RoomIndex() const { return m_vo->room_index; }
  const std::string& MainCardMasterCode() const { return m_vo->main_card_master_code; }
  // May hold several codes or none; DecorationMaster() comes from the first.
  const std::vector<std::string>& DecorationMasterCode() const { return m_vo->decoration_master_codes; }
  bool IsAwake() const { return m_vo->is_awake; }
  int LimitBreak() const { return m_vo->limit_break; }
  bool IsNew() const { return m_vo->is_new; }
  bool DoneNice() const { return m_vo->done_nice; }
  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  // Null when there is no code or the first one has no master.
  const Shared<DecorationMasterDTO>& DecorationMaster() const { return m_decorationMaster; }
  // A number outside the enum passes through and equals none of its values, so it does not count
  // as a friend.
  StatusType FriendStatus() const { return static_cast<StatusType>(m_vo->status); }
  DisclosureType RoomDisclosureRange() const { return static_cast<DisclosureType>(m_vo->room_disclosure_range); }
  bool IsVisitable() const;
  /// On two lines.
  std::string ActionedTime() const;

 private:
  // Declared first because the lookup for m_cardMaster already reads from it.
  Shared<CampNiceListVO> m_vo;
  Shared<CardMasterDTO> m_cardMaster;
  Shared<DecorationMasterDTO> m_decorationMaster;
};

// Like counts over several spans, with the daily limit beside them; the limit is reported here,
// not enforced.
class CampNiceCountDTO {
 public:
  explicit CampNiceCountDTO(Shared<CampNiceCountVO> vo) : m_vo(std::move(vo)) {}

  int TodayNiceCount() const { return m_vo->today; }
  int WeeklyNiceCount() const { return m_vo->weekly; }
  int MonthlyNiceCount() const { return m_vo->monthly; }
  int TotalNiceCount() const { return m_vo->total; }
  int LimitPerDay() const { return m_vo->limit_per_day; }

 private:
  Shared<CampNiceCountVO> m_vo;
};

/// A reward for having got so many likes.
struct CampIsNicedRewardDTO {
  // Comes from the same row as Reward.
  int NiceRewardCount = 0;
  Shared<RewardDTO> Reward;
};

class CampNiceHistoryDTO {
 public:
  /// The likes that the player gave, or got.
  enum class NiceType { Nice = 1, GiftedNice };

  // The history row itself is not kept, but each entry of the list keeps its own like row.
  CampNiceHistoryDTO(const Shared<CampNiceHistoryVO>& vo, IMasterFinder& finder);

  const std::vector<Shared<CampNiceListDTO>>& NiceList() const { return m_niceList; }
  const Shared<CampNiceCountDTO>& NiceCountDTO() const { return m_niceCountDTO; }
  const std::vector<CampIsNicedRewardDTO>& Reward() const { return m_rewards; }

  // Counted once in the constructor. Changing it does not alter IsNew() on the entries, nor the
  // other way round.
  int NewNiceCount = 0;

 private:
  std::vector<Shared<CampNiceListDTO>> m_niceList;
  Shared<CampNiceCountDTO> m_niceCountDTO;
  std::vector<CampIsNicedRewardDTO> m_rewards;
};

/// What giving a like has brought.
class CampNiceRewardDTO {
 public:
  CampNiceRewardDTO(Shared<CampNiceRewardVO> vo, IMasterFinder& finder);

  // Either string is enough, even if no master was found. Ask this instead of testing Reward() for
  // null, because the object is created in any case.
  bool IsExistReward() const { return !m_reward->GainCategory().empty() || !m_reward->GainMasterCode().empty(); }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  int RewardRemainNumber() const { return m_vo->remain_count; }

 private:
  // Has to stay ahead of m_reward, which is built from the reward inside it.
  Shared<CampNiceRewardVO> m_vo;
  Shared<RewardDTO> m_reward;
};

}  // namespace tunora
