#pragma once

#include "records/reward/reward.h"
#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

class CostumeDetailMasterDTO;

/// A costume of a character's 2D model or chibi figure.
class CostumeMasterDTO : public RewardMasterDTO<CostumeMasterVO> {
 public:
  enum class CostumeTypes { None, Live2D, Chibichara };

  static constexpr const char* MASTER_NAME = "CostumeMaster";

  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  CostumeTypes CostumeType() const { return ToEnum<CostumeTypes>(m_vo->set_type); }
  const std::string& CostumeDetailMasterCode() const { return m_vo->costume_detail_master_code; }
  const Shared<CostumeDetailMasterDTO>& CostumeDetailMaster() const { return m_detailMaster; }
  const std::string& UnlockDescription() const { return m_vo->unlock_description; }
  bool IsLock() const { return m_vo->is_lock; }
  int OrderIndex() const { return m_vo->order_index; }
  int64_t IntroduceStartAt() const { return m_vo->introduce_start_at; }
  int64_t IntroduceEndAt() const { return m_vo->introduce_end_at; }
  int64_t GetIntroduceEndAt() const { return IntroduceEndAt(); }

  /// Neither end belongs to the term.
  bool IsReleaseTerm(int64_t serverTime) const;
  /// The term in which the costume is shown to those who lack it. Both ends belong to it.
  bool IsIntroduceTerm(int64_t serverTime) const;
  bool IsBothIntroduceTermNoSetting() const;
  bool IsBeforeIntroduceTerm(int64_t serverTime) const;
  bool IsAfterIntroduceTerm(int64_t serverTime) const;

  std::string Live2dBaseName() const { return "live2d_" + FileName(); }
  /// Both are "" unless this is a costume of the 2D model.
  std::string Live2dModelFile() const;
  std::string Live2dModelJson() const;
  std::string IconAssetBundlelName() const;
  std::string IconTextureName() const;
  std::string SimpleCharaAssetBundlelName() const;
  std::string SimpleCharaTextureNameP() const { return SimpleCharaTextureName("p"); }
  std::string SimpleCharaTextureNameE() const { return SimpleCharaTextureName("e"); }
  std::string SimpleCharaTextureNameS() const { return SimpleCharaTextureName("s"); }

 private:
  void ResolveCodes(IMasterFinder& finder) override;
  const std::string& IconFileName() const;
  std::string SimpleCharaTextureName(const std::string& suffix) const;

  Shared<CostumeDetailMasterDTO> m_detailMaster;
};

}  // namespace tunora
