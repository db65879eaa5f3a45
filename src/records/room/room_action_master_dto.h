#pragma once

#include "records/system/voice_master_dto.h"
#include "server/master/master_dto.h"
#include "server/vo/room_master_vo.h"

namespace tunora {

class VoiceMasterDTO;

/// A place beside an object where a character can act.
class RoomActionCellMasterDTO : public MasterDTO<RoomActionCellMasterVO> {
 public:
  const std::string& ActionCellCode() const { return m_vo->action_cell_code; }
  int CellIndex() const { return m_vo->cell_index; }
  int OffsetType() const { return m_vo->offset_type; }
  const std::string& RoomActionMasterCode() const { return m_vo->room_action_master_code; }
  int LookType() const { return m_vo->look_type; }
  int Weight() const { return m_vo->weight; }
  /// In cells, from the object's own.
  Vec2 Position() const { return {m_vo->position_x, m_vo->position_y}; }
  Vec2 Offset() const { return {m_vo->offset_x, m_vo->offset_y}; }
  float ZOffset() const { return static_cast<float>(m_vo->offset_z) * 0.01f; }
};

/// One motion, or a start, a loop and an end.
class RoomActionMasterDTO : public MasterDTO<RoomActionMasterVO> {
 public:
  const std::string& ActionName() const { return m_vo->action_name; }
  const std::string& OneShotMotionCode() const { return m_vo->oneshot_motion_code; }
  const std::string& StartMotionCode() const { return m_vo->start_motion_code; }
  const std::string& LoopMotionCode() const { return m_vo->loop_motion_code; }
  const std::string& EndMotionCode() const { return m_vo->end_motion_code; }
};

/// How one character plays a motion: its animation, face and props.
class RoomActionCharacterMasterDTO : public MasterDTO<RoomActionCharacterMasterVO> {
 public:
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  const std::string& MotionCode() const { return m_vo->motion_code; }
  const std::string& MotionDetail() const { return m_vo->motion_detail; }
  int LoopCountMin() const { return m_vo->loop_count_min; }
  int LoopCountMax() const { return m_vo->loop_count_max; }
  const std::string& AssetParent1() const { return m_vo->attach_bone_name1; }
  const std::string& AssetCode1() const { return m_vo->asset_code1; }
  const std::string& AssetParent2() const { return m_vo->attach_bone_name2; }
  const std::string& AssetCode2() const { return m_vo->asset_code2; }
  int FaceType() const { return m_vo->face_type; }
  int Weight() const { return m_vo->weight; }
};

/// A line that a character may say in a room.
class RoomCharacterVoiceMasterDTO : public MasterDTO<RoomCharacterVoiceMasterVO> {
 public:
  /// Only when the player has unlocked the voice.
  bool IsCheck() const { return m_vo->is_check; }
  int ConditionType() const { return m_vo->condition_type; }
  const std::string& VoiceMasterCode() const { return m_vo->voice_master_code; }
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  int FaceType() const { return m_vo->face_type; }
  int Weight() const { return m_vo->weight; }
  const Shared<VoiceMasterDTO>& VoiceMaster() const { return m_voiceMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override {
    m_voiceMaster = finder.FindMaster<VoiceMasterDTO>(VoiceMasterCode());
  }

  Shared<VoiceMasterDTO> m_voiceMaster;
};

}  // namespace tunora
