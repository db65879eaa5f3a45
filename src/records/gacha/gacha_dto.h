#pragma once

#include "records/gacha/gacha_course_dto.h"
#include "records/gacha/gacha_kinds.h"

namespace tunora {

struct GachaVO;
struct GachasVO;
class GachaInfoDTO;

/// A card lottery.
class GachaDTO {
 public:
  GachaDTO(const Shared<GachaVO>& vo, const Shared<ItemsDTO>& tickets, IMasterFinder& finder);

  const std::string& Code() const { return m_gacha->Code(); }
  const Shared<GachaInfoDTO>& gacha() const { return m_gacha; }
  const std::vector<Shared<GachaCourseDTO>>& courses() const { return m_courses; }

  // Each is none when the server sent no such part.
  const Shared<GachaStepUpDTO>& StepUp() const { return m_stepUp; }
  const Shared<GachaTermPickUpDTO>& TermPickUp() const { return m_termPickUp; }
  const Shared<GachaTargetingDTO>& Targeting() const { return m_targeting; }
  const Shared<GachaComebackDTO>& Comeback() const { return m_comeback; }

  bool IsTermPickUp() const { return m_gacha->PickUpType() == GachaInfoDTO::PickUpTypes::TERM_PICK_UP; }
  bool IsTargeting() const { return m_gacha->PickUpType() == GachaInfoDTO::PickUpTypes::TARGETING; }
  bool IsStepUp() const { return m_gacha->StepUpType() == GachaInfoDTO::StepUpTypes::STEP_UP; }
  bool IsComeback() const { return m_gacha->ComebackType() == GachaInfoDTO::ComebackTypes::COMEBACK; }
  /// What the player holds of the first course's pay item.
  Shared<ItemDTO> ticketDTO() const { return m_courses.empty() ? nullptr : m_courses.front()->myTicketDTO(); }
  /// Whether some course promises better than an R card.
  bool HasGuaranteedRarity() const;
  GachaCourseDTO::Owner AsOwner() const;

 private:
  Shared<GachaInfoDTO> m_gacha;
  std::vector<Shared<GachaCourseDTO>> m_courses;
  Shared<GachaStepUpDTO> m_stepUp;
  Shared<GachaTermPickUpDTO> m_termPickUp;
  Shared<GachaTargetingDTO> m_targeting;
  Shared<GachaComebackDTO> m_comeback;
};

/// The gachas on offer, in the order in which they are shown.
class GachasDTO {
 public:
  GachasDTO(const Shared<GachasVO>& vo, const std::string& focusPageName, const Shared<ItemsDTO>& tickets,
            IMasterFinder& finder);

  const std::vector<Shared<GachaDTO>>& Gachas() const { return m_gachas; }

  /// The gacha to show first.
  int startIndex = 0;

 private:
  std::vector<Shared<GachaDTO>> m_gachas;
};

}  // namespace tunora
