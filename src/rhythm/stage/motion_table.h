#pragma once

#include "records/music/music_types.h"

namespace tunora {

class CharacterMasterDTO;
class IMasterFinder;
class SpecialSkillMasterDTO;

/// The clip of one action, the props that are held during it, and the face.
struct MotionData {
  static constexpr int NORMAL_FACE = 1;

  std::string MotionCode;
  std::string AssetParent1;
  std::string AssetCode1;
  std::string AssetParent2;
  std::string AssetCode2;
  int FaceType = NORMAL_FACE;
};

/// A character's motion for every action of the stage. The order counts: entry i fills state i of the animator.
class MotionTable {
 public:
  using Entry = std::pair<std::string, MotionData>;
  static constexpr char NO_MOTION[] = "none";

  MotionTable() = default;
  /// `special` is the blow that a player strikes or an enemy takes; it may be none.
  MotionTable(IMasterFinder& masters, const CharacterMasterDTO& character, MusicActionPlayerTypes playerType,
              const Shared<SpecialSkillMasterDTO>& special);

  const std::vector<Entry>& Entries() const { return m_entries; }
  const MotionData* Find(std::string_view action) const;

 private:
  MotionData* Edit(std::string_view action) { return const_cast<MotionData*>(Find(action)); }
  void AddSpecialMotions(IMasterFinder& masters, const SpecialSkillMasterDTO& special, int motionType);

  std::vector<Entry> m_entries;
};

}  // namespace tunora
