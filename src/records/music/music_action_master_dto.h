#pragma once

#include "records/music/music_types.h"
#include "server/master/master_dto.h"
#include "server/vo/music_master_vo.h"

namespace tunora {

/// A row of the stage's motion tables: the motion of an action, and up to two things held during it.
template <class T>
class MusicActionRow : public MasterDTO<T> {
 public:
  const std::string& ActionCode() const { return this->m_vo->action_code; }
  MusicActionPlayerTypes PlayerType() const { return static_cast<MusicActionPlayerTypes>(this->m_vo->player_type); }
  const std::string& MotionCode() const { return this->m_vo->motion_code; }
  const std::string& AssetParent1() const { return this->m_vo->attach_bone_name1; }
  const std::string& AssetCode1() const { return this->m_vo->asset_code1; }
  const std::string& AssetParent2() const { return this->m_vo->attach_bone_name2; }
  const std::string& AssetCode2() const { return this->m_vo->asset_code2; }
};

/// The motion of everyone who plays with that hand.
class MusicActionMasterDTO : public MusicActionRow<MusicActionMasterVO> {
 public:
  HandTypes HandType() const { return ToEnum<HandTypes>(m_vo->hand_type); }
};

/// One character's own motion.
class MusicCharacterActionMasterDTO : public MusicActionRow<MusicCharacterActionMasterVO> {
 public:
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  int FaceType() const { return m_vo->face_type; }
};

}  // namespace tunora
