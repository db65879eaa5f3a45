#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"

namespace tunora {

class GachaDTO;
class GachasDTO;

/// What the bottom of the result page offers: nothing, a retry button for each course, or the next step.
enum class GachaResultButtonType { DISABLED, NORMAL, NEXT_STEP };

/// The gacha just drawn, and which gacha of the list that follows the draw its result offers to draw again: a
/// step-up gacha moves on to another code, and a term pick-up gacha may have begun another term.
class LastDrawGachaInfo {
 public:
  static constexpr int NOT_FOUND = -1;

  explicit LastDrawGachaInfo(const GachaDTO& drawn);

  void CheckByNewGachas(const GachasDTO& gachas);
  /// None when the list no longer offers it.
  Shared<GachaDTO> RedrawTargetGacha() const;
  GachaResultButtonType GetRedrawButtonType() const;
  /// What the player holds of the target's first pay item.
  int GetTicketQuantity() const;

  std::string Code;
  std::string StepUpCode;
  std::string TermPickUpCode;
  bool IsFoundCode = false;
  bool IsFoundStepUpCode = false;
  bool IsFoundTermPickUpCode = false;
  int NewGachaIndex = NOT_FOUND;

 private:
  void CheckCodes();
  void FindNewGachaIndex();

  std::vector<Shared<GachaDTO>> m_newGachas;
};

}  // namespace tunora
