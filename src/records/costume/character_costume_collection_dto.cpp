/*
 * Turns the server's list of a character's costumes into objects holding the master row and a flag
 * for new ones. A second SetVO with the same list doubles the entries, since earlier ones are
 * kept.
 */
#include "records/costume/character_costume_collection_dto.h"

#include "records/costume/costume_master_dto.h"
#include "server/vo/character_vo.h"

namespace tunora {

CharacterCostumeCollectionDTO::CharacterCostumeCollectionDTO(const Shared<CharacterCostumeCollectionVO>& vo,
                                                             IMasterFinder& finder)
    : m_costumeMaster(finder.FindMaster<CostumeMasterDTO>(vo->code)), m_isNew(vo->is_new > 0) {}

void CharacterCostumeCollectionsDTO::SetVO(const Shared<CharacterCostumeCollectionsVO>& vo, IMasterFinder& finder) {
  for (const auto& costume : vo->costume)
    m_costumes.push_back(MakeShared<CharacterCostumeCollectionDTO>(costume, finder));
}

}  // namespace tunora
