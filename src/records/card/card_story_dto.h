#pragma once

#include "server/master/master_dto.h"
#include "server/vo/story_vo.h"

namespace tunora {

class StoryMasterDTO;

/// The two parts of a card's story, as far as they are unlocked.
class CardStoryDTO : public HashHoldableDTO<CardStorysVO> {
 public:
  CardStoryDTO(Shared<CardStorysVO> vo, IMasterFinder& finder);

  const Shared<StoryMasterDTO>& FirstStory() const { return m_first.master; }
  const Shared<StoryMasterDTO>& LatterStory() const { return m_latter.master; }
  bool IsNewFirst() const { return m_first.isNew; }
  bool IsNewLetter() const { return m_latter.isNew; }
  /// Whether the card has a story at all.
  bool IsData() const { return m_vo->is_set; }

 private:
  struct Half {
    Shared<StoryMasterDTO> master;
    bool isNew = false;
  };

  Half m_first;
  Half m_latter;
};

}  // namespace tunora
