/*
 * Looks up a birthday room's character and builds the path of its home button picture.
 */
#include "records/birthday/birthday_room_master_dto.h"

#include "engine/format/strings.h"
#include "records/character/character_master_dto.h"

namespace tunora {

void BirthdayRoomMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(CharacterCode());
}

std::string BirthdayRoomMasterDTO::HomeButtonFileName() const {
  // The underscore stays: chara_012 gives home_btn_birthday_012.png.
  return "contents/birthday/home_btn_icon/home_btn_birthday" + ReplaceAll(CharacterCode(), "chara", "") + ".png";
}

}  // namespace tunora
