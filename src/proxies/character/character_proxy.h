#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class CardDTO;
class CardMasterDTO;
class CharacterCostumeCollectionsDTO;
class CharacterDTO;
class CharacterDetailDTO;
class CharacterProfileMasterDTO;
class CharacterRankRewardDTO;
class LoginDTO;
class RankDetailDTO;

struct CharacterRankupRewardsDTO;

/// Remembers the character that the player opened, and serves the character pages, gifts and costume choosers.
class CharacterProxy : public MasterUsableProxy {
 public:
  /// Not refreshed from the login record.
  const Shared<CharacterDTO>& SelectCharacter() const { return m_SelectCharacter; }
  void SetSelectCharacter(Shared<CharacterDTO> character) { m_SelectCharacter = std::move(character); }

  std::vector<Shared<CardMasterDTO>> GetCards(const std::string& characterMasterCode) const;
  std::vector<Shared<CharacterRankRewardDTO>> GetRankReward(const std::string& characterMasterCode) const;
  /// The selected character's.
  Shared<CharacterProfileMasterDTO> GetProfile() const;

  Answer<> RequestCharcterSet(int64_t id, int64_t cardId1, int64_t cardId2, int64_t cardId3);
  Answer<Shared<CharacterDetailDTO>> RequestCharacterDetail(int64_t characterId);
  Answer<std::vector<Shared<RankDetailDTO>>> RequestRankDetail(const std::string& characterMasterCode,
                                                               std::vector<Shared<CardDTO>> cards);
  /// `setType` is a value of CostumeMasterDTO::CostumeTypes.
  Answer<Shared<CharacterCostumeCollectionsDTO>> RequestCharacterCostumes(int64_t characterId, int setType);
  // These update the login record's character, and deliver a separate one.
  Answer<Shared<CharacterRankupRewardsDTO>> RequestCharacterRankUp(int64_t characterId, const std::string& itemCode,
                                                                   int quantity, Shared<LoginDTO> login);
  Answer<Shared<CharacterDTO>> RequestChangeCharacterCostume(int64_t characterId, const std::string& costumeCode,
                                                             Shared<LoginDTO> login);

 private:
  Shared<CharacterDTO> m_SelectCharacter;
};

}  // namespace tunora
