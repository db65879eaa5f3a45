#pragma once

#include "records/costume/costume_master_dto.h"
#include "server/vo/deck_vo.h"

namespace tunora {

/// The costumes that a card may wear in a deck, and those of them that the player owns.
class DeckCostumeDTO : public HashHoldableDTO<DeckCostumeVO> {
 public:
  void SetVO(Shared<DeckCostumeVO> vo, IMasterFinder& finder) {
    m_vo = std::move(vo);
    m_costumeMasterList.clear();
    for (const std::string& code : m_vo->costume_master_codes)
      m_costumeMasterList.push_back(finder.FindMaster<CostumeMasterDTO>(code));
  }

  const std::vector<Shared<CostumeMasterDTO>>& CostumeMasterList() const { return m_costumeMasterList; }
  const std::vector<std::string>& UserCostumeMasterCodes() const { return m_vo->user_costume_master_codes; }

 private:
  std::vector<Shared<CostumeMasterDTO>> m_costumeMasterList;
};

}  // namespace tunora
