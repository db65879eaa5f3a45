/*
 * Gives the rows of the viewer's tables typed, read-only accessors. Each class inherits its
 * constructor and its shared row from one template and adds only getters, which read the row at
 * the moment of the call. Codes that point to other tables are handed out as codes, and resolving
 * them is up to the caller.
 */
#pragma once

#include "server/vo/viewer_master_vo.h"

// The rows of the motion viewer's tables, read as they come: nothing here is sorted, joined or looked up.

namespace tunora {

/// Holds the row that it reads from.
template <class VO>
class ViewerRecord {
 public:
  // The row must not be null: neither Row() nor the accessors test the pointer.
  explicit ViewerRecord(Shared<VO> vo) : m_vo(std::move(vo)) {}
  const VO& Row() const { return *m_vo; }

 protected:
  // Shared, not copied: the references that the accessors return point into this row and stay
  // valid only while something still holds it.
  Shared<VO> m_vo;
};

class ViewerGroupDTO : public ViewerRecord<ViewerGroupMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& code() const { return m_vo->code; }
  const std::string& name() const { return m_vo->name; }
};

// Building a member never fails on a bad figure code; the error comes when chibiCharaMasterCode()
// is called, so a caller that loops over members has to expect it there.
class ViewerMemberDTO : public ViewerRecord<ViewerMemberMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& code() const { return m_vo->code; }
  const std::string& viewerGroupMasterCode() const { return m_vo->viewer_group_master_code; }
  /// Throws std::invalid_argument unless the row's code is a decimal number.
  int chibiCharaMasterCode() const;
};

// The motions are given by code, one field each for one-shot, start, loop and end. No accessor
// checks which of them are filled in or that the loop's start lies before its end.
class ViewerActionDTO : public ViewerRecord<ViewerActionMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& code() const { return m_vo->code; }
  const std::string& action_name() const { return m_vo->action_name; }
  const std::string& oneshot_motion_code() const { return m_vo->oneshot_motion_code; }
  const std::string& start_motion_code() const { return m_vo->start_motion_code; }
  const std::string& loop_motion_code() const { return m_vo->loop_motion_code; }
  const std::string& end_motion_code() const { return m_vo->end_motion_code; }
  int loop_start_sec() const { return m_vo->loop_start_sec; }
  int loop_end_sec() const { return m_vo->loop_end_sec; }
};

// The two attachments are numbered pairs: AssetParent1 goes with AssetCode1, and AssetParent2 with
// AssetCode2. The parents are bone names, read from the attach_bone_name fields. The loop counts
// come as stored, with no check that the minimum is below the maximum.
class ViewerActionCharacterDTO : public ViewerRecord<ViewerActionCharacterMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& Code() const { return m_vo->code; }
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
};

// The six variations and two attachments are separate fields, not a list, so a caller that wants
// them all has to ask for each by its number.
class ViewerMotionDTO : public ViewerRecord<ViewerMotionMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& code() const { return m_vo->code; }
  const std::string& label() const { return m_vo->label; }
  const std::string& name() const { return m_vo->name; }
  int index() const { return m_vo->index; }
  const std::string& variation1() const { return m_vo->variation_1; }
  const std::string& variation2() const { return m_vo->variation_2; }
  const std::string& variation3() const { return m_vo->variation_3; }
  const std::string& variation4() const { return m_vo->variation_4; }
  const std::string& variation5() const { return m_vo->variation_5; }
  const std::string& variation6() const { return m_vo->variation_6; }
  const std::string& attachObject1() const { return m_vo->motion_attach_1; }
  const std::string& attachObject2() const { return m_vo->motion_attach_2; }
};

class ViewerMotionAttachDTO : public ViewerRecord<ViewerMotionAttachMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& code() const { return m_vo->code; }
  const std::string& parentParts() const { return m_vo->parent_parts; }
  const std::string& assetType() const { return m_vo->asset_type; }
  const std::string& assetCode() const { return m_vo->asset_code; }
};

// Ties a room action to a room object by their codes, both kept as text.
class ViewerActionObjectDTO : public ViewerRecord<ViewerActionObjectMasterVO> {
 public:
  using ViewerRecord::ViewerRecord;
  const std::string& Code() const { return m_vo->code; }
  const std::string& RoomActionMasterCode() const { return m_vo->room_action_master_code; }
  const std::string& RoomObjectMasterCode() const { return m_vo->room_object_master_code; }
};

}  // namespace tunora
