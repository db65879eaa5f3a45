/*
 * Models the event for returning players as a state with a list of rewards to choose from. The
 * state reads its flags straight from the stored answer, whereas each reward carries its own copy
 * of code, character and exchanged flag. That flag is the one value that can be changed here after
 * construction.
 */
#pragma once

#include "records/event/event_progress.h"
#include "records/reward/reward_dto.h"

namespace tunora {

struct EventReturnRewardVO;
struct EventReturnVO;
class CharacterMasterDTO;

/// One of the rewards that a returning player may choose.
class EventReturnRewardDTO : public RewardDTO {
 public:
  EventReturnRewardDTO(const Shared<EventReturnRewardVO>& vo, IMasterFinder& finder);

  const std::string& Code() const { return m_code; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  bool IsExchanged() const { return m_isExchanged; }
  // Updates only this object; the is_exchanged of the answer held by EventReturnDTO stays as it
  // was.
  void SetExchanged(bool value) { m_isExchanged = value; }

 private:
  std::string m_code;
  Shared<CharacterMasterDTO> m_characterMaster;
  bool m_isExchanged;
};

/// The player's state in the event for returning players.
class EventReturnDTO {
 public:
  EventReturnDTO(Shared<EventReturnVO> vo, IMasterFinder& finder);

  tunora::EventStatus EventStatus() const { return static_cast<tunora::EventStatus>(m_vo->event_status); }
  // Any count above zero means received.
  bool IsConditionRewardReceive() const { return m_vo->is_condition_reward_receive > 0; }
  const std::vector<Shared<EventReturnRewardDTO>>& RewardList() const { return m_rewardList; }

 private:
  Shared<EventReturnVO> m_vo;
  std::vector<Shared<EventReturnRewardDTO>> m_rewardList;
};

}  // namespace tunora
