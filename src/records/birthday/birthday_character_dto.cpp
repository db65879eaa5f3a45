/*
 * Joins the server's record of a birthday character with its master rows and builds the login
 * bonus picture paths from them. The rows are looked up once, in the constructor, while the paths
 * are put together at each call from the character's number or the school's id.
 */
#include "records/birthday/birthday_character_dto.h"

#include "engine/format/strings.h"
#include "records/birthday/birthday_room_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

BirthdayCharacterDTO::BirthdayCharacterDTO(const Shared<BirthdayCharacterVO>& vo, IMasterFinder& finder)
    : m_vo(vo),
      m_characterMaster(finder.FindMaster<CharacterMasterDTO>(vo->character_master_code)),
      m_voiceMaster(finder.FindMaster<VoiceMasterDTO>(vo->voice_master_code)),
      m_costumeMaster(finder.FindMaster<CostumeMasterDTO>(vo->costume_master_code)) {
  const auto rooms = finder.FindMasters<BirthdayRoomMasterDTO>("character_master_code", vo->character_master_code);
  // The first room listed for the character is taken; without one the member stays none.
  if (!rooms.empty()) m_birthdayRoomMaster = rooms.front();
}

int BirthdayCharacterDTO::SchoolType() const {
  const bool hasSchool = m_characterMaster && m_characterMaster->SchoolMaster();
  return hasSchool ? static_cast<int>(m_characterMaster->SchoolMaster()->SchoolType()) : -1;
}

// For example, chara_012 becomes 012.
std::string BirthdayCharacterDTO::Number() const { return ReplaceAll(m_vo->character_master_code, "chara_", ""); }

// Needs a character with a school, and uses the school's id, not the type that SchoolType gives.
std::string BirthdayCharacterDTO::SchoolId() const {
  return fmt::to_string(m_characterMaster->SchoolMaster()->SchoolID());
}

std::string BirthdayCharacterDTO::BgTexture() const {
  // School id 3 gives loginbonus_bg_42_0006_3_02.png with a birthday story and
  // loginbonus_bg_42_0006_3_01.png without.
  return fmt::format("contents/loginbonus/bg_42_0006_{0}/loginbonus_bg_42_0006_{0}_{1}.png", SchoolId(),
                     IsBirthdayStory() ? "02" : "01");
}

std::string BirthdayCharacterDTO::CharacterTexture(std::string_view kind) const {
  // The number appears twice: number 012 and kind name give
  // birthday_42_012/loginbonus_name_42_0006_012.png.
  return fmt::format("contents/loginbonus/birthday_42_{0}/loginbonus_{1}_42_0006_{0}.png", Number(), kind);
}

BirthdayLoginBonusDTO::BirthdayLoginBonusDTO(const std::vector<Shared<BirthdayCharacterVO>>& vos,
                                             IMasterFinder& finder) {
  for (const auto& vo : vos) m_characters.push_back(MakeShared<BirthdayCharacterDTO>(vo, finder));
}

}  // namespace tunora
