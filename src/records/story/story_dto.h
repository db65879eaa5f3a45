#pragma once

#include "records/reward/reward_dto.h"
#include "records/story/story_master_dto.h"
#include "server/vo/story_vo.h"

namespace tunora {

struct RewardVO;

/// One story as the player sees it: open, reserved or locked.
class StoryDTO {
 public:
  /// One that the player has.
  StoryDTO(const Shared<StoryVO>& vo, IMasterFinder& finder);
  /// One that the player lacks: reserved, or else locked.
  StoryDTO(Shared<StoryMasterDTO> master, bool isReserve)
      : m_lock(!isReserve), m_reserve(isReserve), m_master(std::move(master)) {}

  const Shared<StoryMasterDTO>& StoryMaster() const { return m_master; }
  const Shared<StoryMasterDTO>& NextStoryMaster() const { return m_nextmaster; }
  bool IsLock() const { return m_lock; }
  bool IsReserve() const { return m_reserve; }
  bool IsNew() const { return m_vo && m_vo->is_new > 0; }
  /// It may be unlocked now: the story that it requires has been read.
  bool IsRelease() const { return m_canRelease; }
  /// The player has it and has read it to its end (its new mark goes then).
  bool IsRead() const { return m_vo && !IsNew(); }
  void SetCanRelease(bool canRelease) { m_canRelease = canRelease; }
  /// Its code, when the player has it.
  std::string Collection() const { return m_vo ? m_vo->code : ""; }
  /// After an unlock: makes it new, and as open as the other.
  void UpdateStory(const StoryDTO& other);

 private:
  bool m_lock = false;
  bool m_reserve = false;
  Shared<StoryVO> m_vo;
  Shared<StoryMasterDTO> m_master;
  Shared<StoryMasterDTO> m_nextmaster;
  bool m_canRelease = true;
};

using Stories = std::vector<Shared<StoryDTO>>;

/// Those of the records that have a master.
Stories CreateStories(const std::vector<Shared<StoryVO>>& vos, IMasterFinder& finder);
/// Whether the story of that code is among `stories` and read: keys unlock the story that requires it only then.
bool IsReadAmong(const std::string& code, const Stories& stories);
/// The story of that master among `owned`; failing that a locked one, releasable if its required story is among them
/// and read.
Shared<StoryDTO> OwnedOrLockedStory(const Shared<StoryMasterDTO>& master, const Stories& owned);

class StoryRewardsDTO {
 public:
  StoryRewardsDTO(const std::vector<Shared<RewardVO>>& rewards, IMasterFinder& finder)
      : m_rewards(CreateRewards(rewards, finder)) {}

  const tunora::Rewards& Rewards() const { return m_rewards; }

 private:
  tunora::Rewards m_rewards;
};

}  // namespace tunora
