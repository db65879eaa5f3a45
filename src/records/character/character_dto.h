#pragma once

#include "server/master/master_dto.h"

namespace tunora {

class CharacterMasterDTO;
class CharacterRankMasterDTO;
class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
struct CharacterVO;

/// A character that the player has. The login record keeps one for each id and refreshes it in place.
class CharacterDTO : public HashHoldableDTO<CharacterVO> {
 public:
  /// The motions that all 2D models share.
  static constexpr const char* Live2dMotionFile = "contents/live2d/live2d_mtn_19.orvex3d";

  void SetVO(Shared<CharacterVO> vo, IMasterFinder& finder);
  Shared<CharacterVO> CloneVO() const;

  int64_t Id() const;
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }
  Shared<CostumeDetailMasterDTO> CostumeDetailMaster() const;
  Shared<ChibiCharaMasterDTO> ChibiCharaMaster() const;
  int Rank() const;
  /// Within the current rank.
  int RankExp() const;
  int RankCap() const;
  int RankCapGain() const;
  int NextRankExp() const;
  int AcquiredAt() const;
  bool IsNew() const;
  std::string Live2dModelFile() const;
  std::string Live2dModelJson() const;

  void UpdateCostume(Shared<CostumeMasterDTO> costume) { m_costumeMaster = std::move(costume); }
  void RemoveNew();

 private:
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<CharacterRankMasterDTO> m_characterRankMaster;
  Shared<CostumeMasterDTO> m_costumeMaster;
};

}  // namespace tunora
