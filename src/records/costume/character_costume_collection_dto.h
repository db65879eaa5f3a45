#pragma once

#include "server/master/master_finder.h"

namespace tunora {

struct CharacterCostumeCollectionVO;
struct CharacterCostumeCollectionsVO;
class CostumeMasterDTO;

/// A costume that a character owns.
class CharacterCostumeCollectionDTO {
 public:
  CharacterCostumeCollectionDTO(const Shared<CharacterCostumeCollectionVO>& vo, IMasterFinder& finder);

  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }
  bool IsNew() const { return m_isNew; }

 private:
  Shared<CostumeMasterDTO> m_costumeMaster;
  bool m_isNew;
};

/// A character's costumes, in the server's order.
class CharacterCostumeCollectionsDTO {
 public:
  /// Appends to the list.
  void SetVO(const Shared<CharacterCostumeCollectionsVO>& vo, IMasterFinder& finder);
  const std::vector<Shared<CharacterCostumeCollectionDTO>>& GetCharacterCostumeCollections() const {
    return m_costumes;
  }

 private:
  std::vector<Shared<CharacterCostumeCollectionDTO>> m_costumes;
};

}  // namespace tunora
