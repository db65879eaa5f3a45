#pragma once

#include "engine/core/shared.h"

namespace tunora {

class CardDTO;
class CardMasterDTO;
class CostumeMasterDTO;

/// A choice in the profile editor: one picture of a card, and a costume for its character.
class ProfileCardDTO {
 public:
  static std::string GetKeyStr(const std::string& cardCode, bool isAwake) { return cardCode + (isAwake ? "_1" : "_0"); }
  std::string GetKey() const;

  const Shared<CardDTO>& Card() const { return m_card; }
  void SetCard(Shared<CardDTO> card) { m_card = std::move(card); }
  Shared<CardMasterDTO> CardMaster() const;
  bool IsProfileAwake() const { return m_isProfileAwake; }
  void SetIsProfileAwake(bool isAwake) { m_isProfileAwake = isAwake; }

  /// The character's default one while none is set.
  Shared<CostumeMasterDTO> CostumeMaster() const { return m_costumeMaster ? m_costumeMaster : DefaultCostumeMaster(); }
  void SetCostumeMaster(Shared<CostumeMasterDTO> costume) { m_costumeMaster = std::move(costume); }
  Shared<CostumeMasterDTO> DefaultCostumeMaster() const;

 private:
  Shared<CardDTO> m_card;
  bool m_isProfileAwake = false;
  Shared<CostumeMasterDTO> m_costumeMaster;
};

}  // namespace tunora
