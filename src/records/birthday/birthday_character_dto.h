/*
 * Describes the characters that the birthday login bonus shows, one object for each server record,
 * held together in a list. Each keeps its record and its master rows, and offers the names of the
 * bundles and textures to load for it.
 */
#pragma once

#include "server/master/master_finder.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

class BirthdayRoomMasterDTO;
class CharacterMasterDTO;
class CostumeMasterDTO;
class VoiceMasterDTO;

/// A character whose birthday the login bonus celebrates.
class BirthdayCharacterDTO {
 public:
  BirthdayCharacterDTO(const Shared<BirthdayCharacterVO>& vo, IMasterFinder& finder);

  bool IsBirthdayStory() const { return m_vo->is_birthday_story; }
  // Only the value 1 counts as unread.
  bool UnreadStory() const { return m_vo->unread_story == 1; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<VoiceMasterDTO>& VoiceMaster() const { return m_voiceMaster; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }
  // None when no room is listed for the character.
  const Shared<BirthdayRoomMasterDTO>& BirthdayRoomMaster() const { return m_birthdayRoomMaster; }
  /// -1 without a school.
  int SchoolType() const;

  // Shares its path, up to the extension, with the folder that CharacterTexture uses, so both must
  // change together. The background bundle and BgTexture are paired likewise through SchoolId.
  std::string BirthdayAssetBundleName() const { return "contents/loginbonus/birthday_42_" + Number() + ".orvex3d"; }
  std::string BgAssetBundleName() const { return "contents/loginbonus/bg_42_0006_" + SchoolId() + ".orvex3d"; }
  std::string BgTexture() const;
  std::string NameTexture() const { return CharacterTexture("name"); }
  std::string DateTexture() const { return CharacterTexture("date"); }

 private:
  std::string Number() const;
  std::string SchoolId() const;
  std::string CharacterTexture(std::string_view kind) const;

  // Kept for the object's life, as the story flags and Number read it at each call.
  Shared<BirthdayCharacterVO> m_vo;
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<VoiceMasterDTO> m_voiceMaster;
  Shared<CostumeMasterDTO> m_costumeMaster;
  Shared<BirthdayRoomMasterDTO> m_birthdayRoomMaster;
};

// Holds the characters in the order in which the server sent them.
class BirthdayLoginBonusDTO {
 public:
  BirthdayLoginBonusDTO(const std::vector<Shared<BirthdayCharacterVO>>& vos, IMasterFinder& finder);

  const std::vector<Shared<BirthdayCharacterDTO>>& Characters() const { return m_characters; }

 private:
  std::vector<Shared<BirthdayCharacterDTO>> m_characters;
};

}  // namespace tunora
