/*
 * Holds what the server reports about characters in an event, with codes already resolved to
 * master rows. The rank entry keeps its own copy of the server data, a variant adds a reward code,
 * and the result of spending points wraps a new rank entry. A character's stories come from a
 * separate server object that is read only during construction.
 */
#pragma once

#include "records/story/story_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/event_vo.h"

namespace tunora {

class CharacterMasterDTO;
class StoryMasterDTO;

/// One character's rank in a special event.
class EventCharacterListDTO {
 public:
  EventCharacterListDTO(const EventCharactertListVO& vo, IMasterFinder& finder);
  // Virtual because another entry type derives from this one and may be destroyed through a base
  // pointer.
  virtual ~EventCharacterListDTO() = default;

  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  int Rank() const { return m_vo->rank; }
  int RankExp() const { return m_vo->rank_exp; }
  int RankCap() const { return m_vo->rank_cap; }
  // Returns a copy, so changes made to it do not reach this object.
  EventCharactertListVO CloneVO() const { return *m_vo; }

 private:
  Shared<EventCharactertListVO> m_vo;
  Shared<CharacterMasterDTO> m_characterMaster;
};

class EventCharacterListWithExchangeRewardDTO : public EventCharacterListDTO {
 public:
  EventCharacterListWithExchangeRewardDTO(const EventCharactertListVO& vo, std::string rewardMasterCode,
                                          IMasterFinder& finder)
      : EventCharacterListDTO(vo, finder), m_exchangeRewardMasterCode(std::move(rewardMasterCode)) {}

  const std::string& ExchangeRewardMasterCode() const { return m_exchangeRewardMasterCode; }

 private:
  std::string m_exchangeRewardMasterCode;
};

/// A character after points were spent on them, and the points that are left.
class EventUsePointDTO {
 public:
  // Needs a vo whose character is set, since it is dereferenced here; m_vo is declared first
  // because the second initializer reads it.
  EventUsePointDTO(Shared<EventUsePointVO> vo, IMasterFinder& finder)
      : m_vo(std::move(vo)),
        m_eventCharacterListDTO(MakeShared<tunora::EventCharacterListDTO>(*m_vo->character, finder)) {}

  // The tunora:: qualifier is needed because this accessor hides the type of the same name inside
  // the class.
  const Shared<tunora::EventCharacterListDTO>& EventCharacterListDTO() const { return m_eventCharacterListDTO; }
  int UsablePoint() const { return m_vo->usable_point; }

 private:
  Shared<EventUsePointVO> m_vo;
  Shared<tunora::EventCharacterListDTO> m_eventCharacterListDTO;
};

/// A character's stories in a special event.
class EventCharacterDetailDTO {
 public:
  EventCharacterDetailDTO(const Shared<EventCharacterDetailVO>& vo, IMasterFinder& finder);

  const tunora::Stories& Stories() const { return m_stories; }
  const std::vector<Shared<StoryMasterDTO>>& ReserveStories() const { return m_reserveStories; }

 private:
  tunora::Stories m_stories;
  std::vector<Shared<StoryMasterDTO>> m_reserveStories;
};

}  // namespace tunora
