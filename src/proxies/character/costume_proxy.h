/*
 * Finds a character's costumes in the master data by the character's code, and narrows them to one
 * type on request. Nothing is kept between calls, and ownership is not looked at.
 */
#pragma once

#include "records/costume/costume_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Lists a character's costumes, owned or not.
class CostumeProxy : public MasterUsableProxy {
 public:
  std::vector<Shared<CostumeMasterDTO>> GetCostumes(const std::string& characterMasterCode) const {
    return MasterFinder().FindMasters<CostumeMasterDTO>("character_master_code", characterMasterCode);
  }
  std::vector<Shared<CostumeMasterDTO>> GetLive2DCostumes(const std::string& characterMasterCode) const {
    return CostumesOfType(characterMasterCode, CostumeMasterDTO::CostumeTypes::Live2D);
  }
  std::vector<Shared<CostumeMasterDTO>> GetChibicharaCostumes(const std::string& characterMasterCode) const {
    return CostumesOfType(characterMasterCode, CostumeMasterDTO::CostumeTypes::Chibichara);
  }

 private:
  // Starts from the full list of the character and drops the other types, so the order of
  // GetCostumes stays. The list is a local copy, and removing entries doesn't touch the master
  // data. A character without such a costume gives an empty list.
  std::vector<Shared<CostumeMasterDTO>> CostumesOfType(const std::string& characterMasterCode,
                                                       CostumeMasterDTO::CostumeTypes type) const {
    auto costumes = GetCostumes(characterMasterCode);
    std::erase_if(costumes, [&](const auto& costume) { return costume->CostumeType() != type; });
    return costumes;
  }
};

}  // namespace tunora
