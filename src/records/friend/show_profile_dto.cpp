/*
 * Fills a profile from the server's answer and resolves its titles, card and costume.
 */
#include "records/friend/show_profile_dto.h"

#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/decoration_master_dto.h"
#include "server/vo/profile_vo.h"

namespace tunora {

void ShowProfileDTO::SetVO(Shared<ShowProfileVO> vo, std::string displayCode, IMasterFinder& finder) {
  m_vo = std::move(vo);
  m_displayCode = std::move(displayCode);
  // SetVO can run again on the same object, so the titles of the previous profile must go first.
  m_decorations.clear();
  for (const std::string& code : m_vo->decoration_master_codes) {
    // Unknown titles are skipped, so this list can be shorter than the codes and its positions
    // need not match theirs.
    if (auto decoration = finder.FindMaster<DecorationMasterDTO>(code)) m_decorations.push_back(std::move(decoration));
  }
  m_cardMaster = finder.FindMaster<CardMasterDTO>(m_vo->main_card_master_code);
  m_costumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->costume_master_code);
  // Without a known costume, the default is the chibi costume of the main card's character; if the
  // card is missing too, the costume stays null.
  if (!m_costumeMaster && m_cardMaster) {
    m_costumeMaster = m_cardMaster->CharacterMaster()->ChibiCharaMaster()->CostumeMaster();
  }
}

}  // namespace tunora
