/*
 * Gives read access to the master rows of birthday rooms and their guests. A room keeps the
 * character it has looked up, while a guest gives only codes, which its user must look up. Guests
 * are tied to their room by BirthdayRoomCode.
 */
#pragma once

#include "server/master/master_dto.h"
#include "server/vo/birthday_master_vo.h"

namespace tunora {

class CharacterMasterDTO;

/// The room of one character's birthday.
class BirthdayRoomMasterDTO : public MasterDTO<BirthdayRoomMasterVO> {
 public:
  const std::string& CharacterCode() const { return m_vo->character_master_code; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  std::string BgmFile() const { return "bgm_" + m_vo->bgm_file_name; }
  // Static, because one bundle serves the buttons of all rooms.
  static std::string AssetBundleName() { return "contents/birthday/home_btn_icon.orvex3d"; }
  std::string HomeButtonFileName() const;

 private:
  // Until this has run, CharacterMaster gives none.
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CharacterMasterDTO> m_characterMaster;
};

/// A guest of a birthday room.
class BirthdayRoomCharacterMasterDTO : public MasterDTO<BirthdayRoomCharacterMasterVO> {
 public:
  const std::string& BirthdayRoomCode() const { return m_vo->birthday_room_master_code; }
  const std::string& CharacterCode() const { return m_vo->character_master_code; }
  const std::string& CostumeCode() const { return m_vo->costume_master_code; }
  const std::string& VoiceCode() const { return m_vo->voice_master_code; }
};

}  // namespace tunora
