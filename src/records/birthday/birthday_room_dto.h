#pragma once

#include "records/birthday/birthday_room_master_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

class CharacterMasterDTO;
class CostumeMasterDTO;
class VoiceMasterDTO;

/// A guest, and whether the player has heard their greeting.
class BirthdayRoomCharacterDTO {
 public:
  /// `vo` is none for a guest whom the server did not list, who then has no Character.
  BirthdayRoomCharacterDTO(const Shared<BirthdayRoomCharacterVO>& vo,
                           const Shared<BirthdayRoomCharacterMasterDTO>& master, IMasterFinder& finder);

  const Shared<BirthdayRoomCharacterMasterDTO>& BirthdayRoomCharacter() const { return m_birthdayRoomCharacter; }
  const Shared<CharacterMasterDTO>& Character() const { return m_character; }
  const Shared<CostumeMasterDTO>& Costume() const { return m_costume; }
  const Shared<VoiceMasterDTO>& Voice() const { return m_voice; }
  bool IsDispLive2D() const { return m_costume && m_voice; }
  bool AcquiredVoice() const { return m_isVoiceAcquired; }
  void Acquired() { m_isVoiceAcquired = true; }

 private:
  Shared<BirthdayRoomCharacterMasterDTO> m_birthdayRoomCharacter;
  Shared<CharacterMasterDTO> m_character;
  Shared<CostumeMasterDTO> m_costume;
  Shared<VoiceMasterDTO> m_voice;
  bool m_isVoiceAcquired;
};

class BirthdayRoomDTO {
 public:
  static constexpr char CommonAssetName[] = "contents/birthday_room/common.orvex3d";
  static constexpr char CompleteAssetName[] = "contents/birthday_room/complete.orvex3d";
  static constexpr char PrologueAssetName[] = "contents/birthday_room/prolougue.orvex3d";
  static constexpr char ShowLive2dButton[] = "contents/birthday_room/common/show_live2d_bt.prefab";
  static constexpr char Screame[] = "contents/birthday_room/common/screame/screamer.prefab";
  static constexpr char Prologue[] = "contents/birthday_room/prolougue/prefab/op.prefab";
  static constexpr char Complete[] = "contents/birthday_room/complete/prefab/complete.prefab";

  /// Guests by their birthday room character code.
  using Guests = std::map<std::string, Shared<BirthdayRoomCharacterDTO>>;

  BirthdayRoomDTO(const Shared<BirthdayRoomVO>& vo, const std::string& birthdayRoomCode, IMasterFinder& finder);
  /// The room as its tables have it, with nobody's line heard yet, for a first visit that asks no server.
  static Shared<BirthdayRoomDTO> FromMasters(const std::string& birthdayRoomCode, IMasterFinder& finder);

  const Shared<BirthdayRoomMasterDTO>& BirthdayRoomMaster() const { return m_birthdayRoomMaster; }
  const Guests& Characters() const { return m_characters; }
  bool IsFirstVisit() const { return m_isFirstVisit; }
  std::string BirthdayRoomAssetName() const {
    return "contents/birthday_room/rooms/" + m_birthdayRoomMaster->Code() + ".orvex3d";
  }
  std::string BirthdayRoom() const {
    return fmt::format("contents/birthday_room/rooms/{0}/{0}.prefab", m_birthdayRoomMaster->Code());
  }
  std::vector<std::string> AssetBundleNames() const;

 private:
  Shared<BirthdayRoomMasterDTO> m_birthdayRoomMaster;
  Guests m_characters;
  bool m_isFirstVisit;
};

}  // namespace tunora
