/*
 * Assembles each gacha from the parts that the server sent, then puts the gachas in display order
 * and finds the one to open with. A gacha hands its courses a copy of its codes and pick-up type.
 * The starting index is searched for after sorting, since it counts places in the sorted list.
 */
#include "records/gacha/gacha_dto.h"

#include "records/card/card_master_dto.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

GachaDTO::GachaDTO(const Shared<GachaVO>& vo, const Shared<ItemsDTO>& tickets, IMasterFinder& finder)
    : m_gacha(MakeShared<GachaInfoDTO>(vo->gacha)) {
  if (vo->step_up) m_stepUp = MakeShared<GachaStepUpDTO>(vo->step_up);
  if (vo->term_pick_up) m_termPickUp = MakeShared<GachaTermPickUpDTO>(vo->term_pick_up, finder);
  if (vo->targeting) m_targeting = MakeShared<GachaTargetingDTO>(vo->targeting, finder);
  if (vo->comeback) m_comeback = MakeShared<GachaComebackDTO>(vo->comeback);
  // Must follow the parts above: AsOwner() reads the term pick-up and targeting parts, and would
  // give empty codes if they were not set yet.
  for (const auto& course : vo->course)
    m_courses.push_back(MakeShared<GachaCourseDTO>(course, AsOwner(), tickets, finder));
}

GachaCourseDTO::Owner GachaDTO::AsOwner() const {
  return {.gachaCode = Code(),
          .pickUpType = m_gacha->PickUpType(),
          .termPickUpGachaMasterCode = IsTermPickUp() && m_termPickUp ? m_termPickUp->TermPickUpGachaMasterCode() : "",
          .targetingGroupCode = IsTargeting() && m_targeting ? m_targeting->TargetingGroupCode() : ""};
}

bool GachaDTO::HasGuaranteedRarity() const {
  return std::ranges::any_of(m_courses, [](const auto& course) {
    return course->GuaranteedMinimumRarity() > static_cast<int>(CardMasterDTO::RarityEnum::R);
  });
}

GachasDTO::GachasDTO(const Shared<GachasVO>& vo, const std::string& focusPageName, const Shared<ItemsDTO>& tickets,
                     IMasterFinder& finder) {
  for (const auto& gacha : vo->gachas) m_gachas.push_back(MakeShared<GachaDTO>(gacha, tickets, finder));
  // Highest priority first, then the largest ID: (5, 12), (5, 3), (1, 40). Full ties keep the
  // server's order.
  std::ranges::stable_sort(m_gachas, std::greater{}, [](const auto& entry) {
    return std::pair(entry->gacha()->viewPriority(), entry->gacha()->IntID());
  });
  const auto focus = std::ranges::find(m_gachas, focusPageName, [](const auto& gacha) { return gacha->Code(); });
  // If no code matches, the index stays 0 and the top gacha opens.
  if (focus != m_gachas.end()) startIndex = static_cast<int>(focus - m_gachas.begin());
}

}  // namespace tunora
