#pragma once

#include "records/music/music_types.h"
#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

class ChibiCharaMasterDTO;
class SchoolMasterDTO;
class VoiceMasterDTO;

/// The size class of a character's 2D model.
enum class Live2dSizes { Invalid, S, M, L, LL, LLL, LLLL };

/// A character: names, school, figure, pictures, and what the character says in each situation.
class CharacterMasterDTO : public MasterDTO<CharacterMasterVO> {
 public:
  const std::string& NameKana() const { return m_vo->name_kana; }
  const std::string& NameRoman() const { return m_vo->name_roman; }
  const std::string& VoiceActorName() const { return m_vo->voice_actor_name; }
  const Shared<SchoolMasterDTO>& SchoolMaster() const { return m_schoolMaster; }
  const Shared<ChibiCharaMasterDTO>& ChibiCharaMaster() const { return m_chibicharaMaster; }
  const std::string& CostumeMasterCode() const { return m_vo->costume_master_code; }
  HandTypes HandType() const { return ToEnum<HandTypes>(m_vo->hand_type); }
  Live2dSizes Live2DSize() const { return ToEnum<Live2dSizes>(m_vo->live2d_size); }
  const std::string& FileName() const { return m_vo->file_name; }
  /// The highest rank before any card has raised the cap.
  int BaseRankMax() const { return m_vo->base_rank; }
  bool IsUseList() const { return m_vo->is_gettable > 0; }
  int OrderIndex() const { return m_vo->order_index; }

  std::string CharacterCardAssetBundleName() const;
  std::string CharacterCardFaceListTextureName() const { return TexturePath("chara_face_list_"); }
  std::string CharacterCardSmallTextureName() const { return TexturePath("chara_s_"); }
  std::string CharacterCardNameTextureName() const { return TexturePath("chara_name_"); }
  std::string CharacterVoiceBgTextureName() const { return TexturePath("chara_voice_bg_"); }
  std::string CharaScriptName() const;
  std::string CharaScriptAssetBundeName() const;
  std::string CharaScriptAssetName() const;
  /// The name of the character's cue sheet.
  std::string VoiceCode() const;

  const std::vector<Shared<VoiceMasterDTO>>& AllVoiceMasters() const { return m_voiceMasters; }
  void UpdateVoiceMasters(IMasterFinder& finder);

  // Each of these draws a cue, and gives "" when the character has none for the situation.
  static std::string GetRandomVoiceCue(const std::vector<Shared<VoiceMasterDTO>>& voices);
  std::string GetTrainingVoiceCue() const;
  std::string GetLevelupVoiceCue() const { return GetTrainingVoiceCue(); }
  std::string GetResultRankSVoiceCue() const;
  std::string GetResultRankAVoiceCue() const;
  std::string GetResultRankBVoiceCue() const;
  std::string GetResultRankCVoiceCue() const;
  std::string GetOrderPlayerVoiceCue() const;
  std::string GetOrderSupporterVoiceCue() const;
  std::string PlayerVoiceName() const;
  std::string EnemyVoiceName() const;

  /// The subtitle of the first voice whose code ends with `index`.
  std::string GetVoiceCueWords(const std::string& index) const;

 private:
  using VoiceFlag = bool (VoiceMasterDTO::*)() const;

  void ResolveCodes(IMasterFinder& finder) override;
  std::string TexturePath(const std::string& prefix) const;
  std::string DrawVoiceCue(std::initializer_list<VoiceFlag> flags) const;

  Shared<SchoolMasterDTO> m_schoolMaster;
  Shared<ChibiCharaMasterDTO> m_chibicharaMaster;
  std::vector<Shared<VoiceMasterDTO>> m_voiceMasters;
};

}  // namespace tunora
