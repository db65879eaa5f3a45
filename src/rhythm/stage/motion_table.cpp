/*
 * Builds one figure's table of actions and clips in layers, where a later layer overwrites an
 * earlier one. Defaults come first, then the shared rows for the player type and hand, then the
 * character's own rows, and last the clips of a special skill. The layers edit entries in place or
 * append at the end, so the positions set by the defaults don't move.
 */
#include "rhythm/stage/motion_table.h"

#include "foundation/logging/debug.h"
#include "records/character/character_master_dto.h"
#include "records/music/music_action_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "rhythm/stage/anime_type.h"

namespace tunora {
namespace {

constexpr char DEFAULT_MOTION[] = "M_H1005_00_00_L_loop";
constexpr char SPECIAL_STAY[] = "SpecialSkillStay";
constexpr char TWO_RACKET_CHARACTER[] = "chara_2006";

// The motion types of a special skill's rows.
constexpr int STRIKE = 1;
constexpr int RECEIVE_LEFT = 2;
constexpr int RECEIVE_RIGHT = 3;
constexpr int RECEIVE_BOTH = 4;

int SpecialMotionType(const CharacterMasterDTO& character, MusicActionPlayerTypes playerType) {
  if (playerType == MusicActionPlayerTypes::Player) return STRIKE;
  if (playerType == MusicActionPlayerTypes::Enemy) {
    // Must come before the hand checks, or this character would get a one-handed clip.
    if (character.Code() == TWO_RACKET_CHARACTER) return RECEIVE_BOTH;
    if (character.HandType() == HandTypes::Left) return RECEIVE_LEFT;
    if (character.HandType() == HandTypes::Right) return RECEIVE_RIGHT;
  }
  // Reached by an enemy whose hand is neither left nor right, and by other player types. The
  // strike is returned so that the table can still be built.
  Debug::LogError("Invalid type");
  return STRIKE;
}

template <class T>
MotionData MotionOf(const MusicActionRow<T>& row, int faceType) {
  return {row.MotionCode(), row.AssetParent1(), row.AssetCode1(), row.AssetParent2(), row.AssetCode2(), faceType};
}

}  // namespace

MotionTable::MotionTable(IMasterFinder& masters, const CharacterMasterDTO& character, MusicActionPlayerTypes playerType,
                         const Shared<SpecialSkillMasterDTO>& special) {
  for (int action = 0; action < static_cast<int>(AnimeType::Num); ++action) {
    m_entries.emplace_back(EnumName(static_cast<AnimeType>(action)), MotionData{DEFAULT_MOTION});
  }
  // Follows the loop, so this entry sits at index Num, behind the enum's own actions.
  m_entries.emplace_back(SPECIAL_STAY, MotionData{NO_MOTION});

  const std::string side = std::to_string(static_cast<int>(playerType));
  for (const auto& row : masters.FindMasters<MusicActionMasterDTO>("player_type", side)) {
    MotionData* motion = Edit(row->ActionCode());
    // A row for an action that isn't in the table is dropped. If several rows match, the last one
    // wins.
    if (motion && row->HandType() == character.HandType()) *motion = MotionOf(*row, MotionData::NORMAL_FACE);
  }
  for (const auto& row :
       masters.FindMasters<MusicCharacterActionMasterDTO>("character_master_code", character.Code())) {
    if (row->PlayerType() != playerType) continue;
    // Unlike the shared rows, a character's row may add an action. Appending can move the entries
    // in memory, so the entry is looked up afresh afterwards.
    if (!Find(row->ActionCode())) m_entries.emplace_back(row->ActionCode(), MotionData());
    *Edit(row->ActionCode()) = MotionOf(*row, row->FaceType());
  }
  // The motion type is worked out only when there is a skill, so a figure without one logs no
  // error.
  if (special) AddSpecialMotions(masters, *special, SpecialMotionType(character, playerType));
}

void MotionTable::AddSpecialMotions(IMasterFinder& masters, const SpecialSkillMasterDTO& special, int motionType) {
  for (const auto& row :
       masters.FindMasters<SpecialSkillMotionMasterDTO>("special_skill_master_code", special.Code())) {
    if (row->MotionType() != motionType) continue;
    // Type 1 with index 2 gives "SpecialSkill2"; type 3 with index 1 gives "SpecialReceive1".
    std::string action =
        (motionType == STRIKE ? "SpecialSkill" : "SpecialReceive") + std::to_string(row->MotionIndex());
    if (motionType == STRIKE && row->MotionIndex() == 0) {
      // An empty code keeps what the stay entry already holds, which is NO_MOTION unless a row
      // above has set it.
      if (row->MotionCode().empty()) continue;
      action = SPECIAL_STAY;
    }
    // Only the clip changes; props and face stay as the earlier layers left them.
    if (MotionData* motion = Edit(action)) motion->MotionCode = row->MotionCode();
  }
}

// The pointer is into m_entries and holds only until the table grows or is replaced.
const MotionData* MotionTable::Find(std::string_view action) const {
  const auto found = std::ranges::find(m_entries, action, &Entry::first);
  return found != m_entries.end() ? &found->second : nullptr;
}

}  // namespace tunora
