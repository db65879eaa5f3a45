#pragma once

#include "server/master/master_dto.h"
#include "server/vo/character_vo.h"

namespace tunora {

class CharacterMasterDTO;
class CharacterRankMasterDTO;
class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;

/// A character that the player has. The login record keeps one for each id and refreshes it in place.
class CharacterDTO : public HashHoldableDTO<CharacterVO> {
 public:
  /// The motions that all 2D models share.
  static constexpr const char* Live2dMotionFile = "contents/live2d/live2d_mtn_19.orvex3d";

  void SetVO(Shared<CharacterVO> vo, IMasterFinder& finder);
  Shared<CharacterVO> CloneVO() const;

  int64_t Id() const { return m_vo->id; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }
  Shared<CostumeDetailMasterDTO> CostumeDetailMaster() const;
  Shared<ChibiCharaMasterDTO> ChibiCharaMaster() const;
  int Rank() const { return m_vo->rank; }
  /// Within the current rank.
  int RankExp() const { return m_vo->rank_exp; }
  int RankCap() const { return m_vo->rank_cap; }
  int RankCapGain() const { return m_vo->rank_cap_gain; }
  int NextRankExp() const;
  int AcquiredAt() const { return m_vo->acquired_at; }
  bool IsNew() const { return m_vo->is_new > 0; }
  std::string Live2dModelFile() const;
  std::string Live2dModelJson() const;

  void UpdateCostume(Shared<CostumeMasterDTO> costume) { m_costumeMaster = std::move(costume); }
  void RemoveNew() { m_vo->is_new = 0; }

 private:
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<CharacterRankMasterDTO> m_characterRankMaster;
  Shared<CostumeMasterDTO> m_costumeMaster;
};

}  // namespace tunora
