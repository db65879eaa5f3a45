#pragma once

#include "server/master/master_dto.h"

namespace tunora {

struct CharacterDetailVO;
class CostumeMasterDTO;
class VoiceMasterDTO;

/// Which of a character's voices, costumes and stories are unlocked, and which of those are new.
class CharacterDetailDTO : public HashHoldableDTO<CharacterDetailVO> {
 public:
  CharacterDetailDTO(Shared<CharacterDetailVO> vo, IMasterFinder& finder);

  const std::vector<Shared<CostumeMasterDTO>>& CostumeMasters() const { return m_CostumeMasters; }
  const std::vector<Shared<VoiceMasterDTO>>& VoiceMasters() const { return m_VoiceMasters; }
  const std::vector<Shared<VoiceMasterDTO>>& PlayVoiceMasters() const { return m_PlayVoiceMasters; }

  bool HasVoiceNew() const;
  bool HasCostumeNew() const;
  bool HasStoryNew() const;
  bool IsUnlockedVoice(const std::string& voiceCode) const;
  bool IsUnlockedCostume(const std::string& costumeCode) const;
  bool IsNewVoice(const std::string& voiceCode) const;
  bool IsNewCostume(const std::string& costumeCode) const;
  /// These clear the mark here only, not on the server.
  void VoiceNewUpdate(const std::string& voiceCode);
  void CostumeNewUpdate(const std::string& costumeCode);

  /// Draws by the voices' weights; "" for no voices.
  static std::string GetRandomVoiceCode(const std::vector<Shared<VoiceMasterDTO>>& voiceMasters);
  std::string GetPlayVoiceCode() const { return GetRandomVoiceCode(m_PlayVoiceMasters); }
  std::string GetPlayVoiceWords(const std::string& code) const;

 private:
  std::vector<Shared<CostumeMasterDTO>> m_CostumeMasters;
  std::vector<Shared<VoiceMasterDTO>> m_VoiceMasters;
  std::vector<Shared<VoiceMasterDTO>> m_PlayVoiceMasters;
};

}  // namespace tunora
