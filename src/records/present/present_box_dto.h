/*
 * Describes the presents waiting in the box, page by page, and the history of those already
 * received. Each object keeps the server's record and reads plain values from it at each call,
 * while the reward is built once in the constructor. A page owns its list of presents apart from
 * its record, so the list can be exchanged later.
 */
#pragma once

#include "foundation/utils/unix_time.h"
#include "records/reward/reward_dto.h"
#include "server/vo/present_vo.h"

namespace tunora {

/// A present that waits in the box.
class PresentBoxDTO {
 public:
  PresentBoxDTO(Shared<PresentBoxVO> vo, IMasterFinder& finder);

  int PresentId() const { return m_vo->present_box_id; }
  int PresentType() const { return m_vo->present_box_type; }
  const std::string& Body() const { return m_vo->body; }
  int Quantity() const { return m_vo->quantity; }
  DateTime Send() const { return UnixTime::FromOptionalUnixTime(m_vo->send_at); }
  // Ask HasExpireTime first, since a present need not have a limit.
  DateTime ExpireTime() const { return UnixTime::FromOptionalUnixTime(m_vo->expire_time); }
  // An expiry of 0 means that the present has no time limit.
  bool HasExpireTime() const { return m_vo->expire_time > 0; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  // Must come before m_reward, whose initializer reads the category, code and quantity from it.
  Shared<PresentBoxVO> m_vo;
  Shared<RewardDTO> m_reward;
};

/// One page of the box.
class PresentBoxesDTO {
 public:
  PresentBoxesDTO(Shared<PresentBoxesVO> vo, IMasterFinder& finder);

  /// Counted from 1.
  int CurrentPage() const { return m_vo->current_page; }
  int AllPage() const { return m_vo->all_page; }
  // Also true for an empty box that reports 0 pages.
  bool IsOnlyOnePage() const { return AllPage() < 2; }
  const std::vector<Shared<PresentBoxDTO>>& Presents() const { return m_presents; }
  // Replaces the list only; CurrentPage and AllPage still give the numbers of the original answer.
  void SetPresents(std::vector<Shared<PresentBoxDTO>> presents) { m_presents = std::move(presents); }

 private:
  Shared<PresentBoxesVO> m_vo;
  std::vector<Shared<PresentBoxDTO>> m_presents;
};

/// A line of the history of received presents.
class PresentReceivedBoxDTO {
 public:
  PresentReceivedBoxDTO(Shared<PresentReceivedBoxVO> vo, IMasterFinder& finder);

  const std::string& Body() const { return m_vo->body; }
  int Quantity() const { return m_vo->quantity; }
  DateTime Received() const { return UnixTime::FromOptionalUnixTime(m_vo->received_at); }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  Shared<PresentReceivedBoxVO> m_vo;
  Shared<RewardDTO> m_reward;
};

}  // namespace tunora
