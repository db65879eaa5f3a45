/*
 * Finds the gacha just drawn in a fresh list and decides which draw button its result offers. The
 * constructor keeps the codes of the drawn gacha, CheckByNewGachas compares them with the list and
 * stores flags and an index, and the getters work from those. Until CheckByNewGachas has run the
 * index is NOT_FOUND, so there is no target, the button is DISABLED and the quantity is 0.
 */
#include "screens/gacha/last_draw_gacha_info.h"

#include <algorithm>

#include "records/gacha/gacha_dto.h"
#include "records/item/item_dto.h"

namespace tunora {
namespace {

std::string StepUpCodeOf(const GachaDTO& gacha) {
  return gacha.IsStepUp() && gacha.StepUp() ? gacha.StepUp()->StepUpGachaMasterCode() : "";
}

std::string TermPickUpCodeOf(const GachaDTO& gacha) {
  return gacha.IsTermPickUp() && gacha.TermPickUp() ? gacha.TermPickUp()->TermPickUpGachaMasterCode() : "";
}

}  // namespace

LastDrawGachaInfo::LastDrawGachaInfo(const GachaDTO& drawn)
    : Code(drawn.Code()), StepUpCode(StepUpCodeOf(drawn)), TermPickUpCode(TermPickUpCodeOf(drawn)) {}

void LastDrawGachaInfo::CheckByNewGachas(const GachasDTO& gachas) {
  m_newGachas = gachas.Gachas();
  // The flags must be set before the index, which is chosen by them.
  CheckCodes();
  FindNewGachaIndex();
}

void LastDrawGachaInfo::CheckCodes() {
  const auto hasCode = [this](const Shared<GachaDTO>& gacha) { return gacha->Code() == Code; };
  IsFoundCode = std::ranges::any_of(m_newGachas, hasCode);
  IsFoundStepUpCode = !StepUpCode.empty() && std::ranges::any_of(m_newGachas, [this](const Shared<GachaDTO>& gacha) {
    return gacha->StepUp() && gacha->StepUp()->StepUpGachaMasterCode() == StepUpCode;
  });
  IsFoundTermPickUpCode = false;
  // The term is compared only on the gacha with the drawn code, so a new term under the same code
  // leaves the flag false.
  if (TermPickUpCode.empty() || !IsFoundCode) return;
  const auto same = std::ranges::find_if(m_newGachas, hasCode);
  IsFoundTermPickUpCode = (*same)->TermPickUp() && (*same)->TermPickUp()->TermPickUpGachaMasterCode() == TermPickUpCode;
}

void LastDrawGachaInfo::FindNewGachaIndex() {
  NewGachaIndex = NOT_FOUND;
  const auto indexOf = [this](const auto& matches) {
    const auto found = std::ranges::find_if(m_newGachas, matches);
    return found == m_newGachas.end() ? NOT_FOUND : static_cast<int>(found - m_newGachas.begin());
  };
  // The same code wins over the same step-up code. If A with step-up code S was drawn and the new
  // list holds X and then B with code S, the index is 1, and the button is NEXT_STEP if B is a
  // step-up gacha.
  if (IsFoundCode) {
    NewGachaIndex = indexOf([this](const Shared<GachaDTO>& gacha) { return gacha->Code() == Code; });
  } else if (IsFoundStepUpCode) {
    NewGachaIndex = indexOf([this](const Shared<GachaDTO>& gacha) {
      return gacha->StepUp() && gacha->StepUp()->StepUpGachaMasterCode() == StepUpCode;
    });
  }
}

Shared<GachaDTO> LastDrawGachaInfo::RedrawTargetGacha() const {
  if (NewGachaIndex < 0 || NewGachaIndex >= std::ssize(m_newGachas)) return nullptr;
  return m_newGachas[NewGachaIndex];
}

GachaResultButtonType LastDrawGachaInfo::GetRedrawButtonType() const {
  const Shared<GachaDTO> target = RedrawTargetGacha();
  if (!target) return GachaResultButtonType::DISABLED;
  if (target->IsStepUp()) return IsFoundCode ? GachaResultButtonType::NORMAL : GachaResultButtonType::NEXT_STEP;
  // A term pick-up gacha can be in the list and still get no button, when its term code differs
  // from the drawn one.
  if (target->IsTermPickUp())
    return IsFoundTermPickUpCode ? GachaResultButtonType::NORMAL : GachaResultButtonType::DISABLED;
  return GachaResultButtonType::NORMAL;
}

int LastDrawGachaInfo::GetTicketQuantity() const {
  const Shared<GachaDTO> target = RedrawTargetGacha();
  const Shared<ItemDTO> ticket = target ? target->ticketDTO() : nullptr;
  return ticket ? ticket->Quantity() : 0;
}

}  // namespace tunora
