/*
 * Loads profile records from server rows, looking up each master by its code while the row is set.
 * ProfileDTO::SetVO fills the card, then the slots, then the owned titles; UpdateDecorations also
 * works alone when just the slots change.
 */
#include "records/profile/profile_dto.h"

#include "records/costume/costume_master_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {
namespace {

Shared<DecorationDTO> CreateDecoration(const Shared<DecorationVO>& vo, IMasterFinder& finder) {
  auto decoration = MakeShared<DecorationDTO>();
  decoration->SetVO(vo, finder);
  return decoration;
}

}  // namespace

void DecorationDTO::SetVO(Shared<DecorationVO> vo, IMasterFinder& finder) {
  // The row moves into m_vo first, so the lookup below has to read the code from m_vo.
  m_vo = std::move(vo);
  m_master = finder.FindMaster<DecorationMasterDTO>(m_vo->decoration_master_code);
}

void ProfileCardInfoDTO::SetVO(Shared<ProfileCardInfoVO> vo, IMasterFinder& finder) {
  m_vo = std::move(vo);
  m_costumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->costume_master_code);
}

void ProfileDTO::SetVO(const Shared<ProfileVO>& vo, IMasterFinder& finder) {
  m_cardInfo = MakeShared<ProfileCardInfoDTO>();
  m_cardInfo->SetVO(vo->card_info, finder);
  UpdateDecorations(vo->decorations, finder);
  m_allDecorations.clear();
  for (const auto& decoration : vo->all_decorations) m_allDecorations.push_back(CreateDecoration(decoration, finder));
}

void ProfileDTO::UpdateDecorations(const std::vector<Shared<DecorationVO>>& decorations, IMasterFinder& finder) {
  for (size_t slot = 0; slot < m_decorations.size(); ++slot) {
    // Slots past the end of the list are reset: two entries fill slots 0 and 1 and clear 2 to 4.
    m_decorations[slot] = slot < decorations.size() ? CreateDecoration(decorations[slot], finder) : nullptr;
  }
}

}  // namespace tunora
