/*
 * Builds a birthday room from its master rows and the server's record of the visit, and lists the
 * bundles to load for it. The master rows decide who the guests are; the server's list only adds
 * the character and whether the greeting was heard. FromMasters makes up a record and goes through
 * the same constructor, so both ways give the same kind of room.
 */
#include "records/birthday/birthday_room_dto.h"

#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {
namespace {

std::string CharacterPack(const std::string& characterCode) {
  return "contents/birthday_room/characters/" + characterCode + ".orvex3d";
}

}  // namespace

BirthdayRoomCharacterDTO::BirthdayRoomCharacterDTO(const Shared<BirthdayRoomCharacterVO>& vo,
                                                   const Shared<BirthdayRoomCharacterMasterDTO>& master,
                                                   IMasterFinder& finder)
    : m_birthdayRoomCharacter(master),
      m_character(vo ? finder.FindMaster<CharacterMasterDTO>(vo->character_master_code) : nullptr),
      m_costume(finder.FindMaster<CostumeMasterDTO>(master->CostumeCode())),
      m_voice(finder.FindMaster<VoiceMasterDTO>(master->VoiceCode())),
      m_isVoiceAcquired(vo && vo->birthday_comment != 0) {}

BirthdayRoomDTO::BirthdayRoomDTO(const Shared<BirthdayRoomVO>& vo, const std::string& birthdayRoomCode,
                                 IMasterFinder& finder)
    : m_birthdayRoomMaster(finder.FindMaster<BirthdayRoomMasterDTO>(birthdayRoomCode)),
      m_isFirstVisit(vo->is_new == 1) {
  const auto& listed = vo->birthday_characters;
  // A character that the server lists but that has no guest row in this room is left out.
  for (const auto& guest :
       finder.FindMasters<BirthdayRoomCharacterMasterDTO>("birthday_room_master_code", birthdayRoomCode)) {
    const auto entry =
        std::ranges::find(listed, guest->CharacterCode(), [](const auto& row) { return row->character_master_code; });
    // The key is the guest row's own code, not the character's, and a repeated code would keep its
    // first guest.
    m_characters.emplace(guest->Code(),
                         MakeShared<BirthdayRoomCharacterDTO>(entry == listed.end() ? nullptr : *entry, guest, finder));
  }
}

Shared<BirthdayRoomDTO> BirthdayRoomDTO::FromMasters(const std::string& birthdayRoomCode, IMasterFinder& finder) {
  const auto vo = MakeShared<BirthdayRoomVO>();
  // Makes IsFirstVisit true, which also adds the prologue's bundle to AssetBundleNames.
  vo->is_new = 1;
  for (const auto& guest :
       finder.FindMasters<BirthdayRoomCharacterMasterDTO>("birthday_room_master_code", birthdayRoomCode)) {
    // Listing every guest lets the constructor find an entry for each, so that their characters
    // are looked up.
    vo->birthday_characters.push_back(MakeShared<BirthdayRoomCharacterVO>(guest->CharacterCode()));
  }
  return MakeShared<BirthdayRoomDTO>(vo, birthdayRoomCode, finder);
}

// A first visit with two guests gives seven names: three for the room, the prologue, the host and
// the two guests. A character who appears twice is named twice.
std::vector<std::string> BirthdayRoomDTO::AssetBundleNames() const {
  std::vector<std::string> names{CommonAssetName, CompleteAssetName, BirthdayRoomAssetName()};
  if (m_isFirstVisit) names.emplace_back(PrologueAssetName);
  names.push_back(CharacterPack(m_birthdayRoomMaster->CharacterCode()));
  for (const auto& [code, guest] : m_characters)
    names.push_back(CharacterPack(guest->BirthdayRoomCharacter()->CharacterCode()));
  return names;
}

}  // namespace tunora
