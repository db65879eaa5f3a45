#pragma once

#include <array>
#include <map>
#include <optional>

#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {

class IAssetsBinder;
class RoomActionMasterDTO;

/// The motions of the room's figures: the base motions that every character may have (idle, walk, run, pick-up,
/// gift reaction, appeal), the object actions that placed objects offer, in numbered slots, the pattern weights of
/// each character, and the late loading of the clips of patterns put off until the room shows. A motion has three
/// names: its room action code, the animator state that plays it, and the state IDs whose clips it fills.
class CampMotionDataManager {
 public:
  /// A 3 × 3 table: the weights of idle patterns 1-3, of walk patterns 1-3, and of the character's and the common
  /// pick-up pose. -1 is a weight that no row has given yet.
  using PatternWeights = std::array<std::array<int, 3>, 3>;

  /// One motion's place in the figure's animator.
  struct BaseMotionCodeSet {
    std::string MotionState;
    int MotionNum = 0;
    std::vector<int> StateIDs;
    /// Percent that the clips of one late-loaded set add to the figure's pattern rate; 0 loads with the figure.
    int DelayLoadRate = 0;
  };

  /// A motion of the table, or of an object in use, with the codes of its parts ("non" for none).
  struct BaseActionData {
    int RefCount = 1;
    std::string ActionCode;
    std::string ActionName;
    std::string OneShotMotionCode;
    std::string StartMotionCode;
    std::string LoopMotionCode;
    std::string EndMotionCode;
    int MaxMotionNum = 0;
    std::vector<int> MotionStateIDs;
    int DelayLoadRate = 0;
    void AddRefCount() { ++RefCount; }
    /// True when the last use has gone.
    bool RemoveRefCount() { return --RefCount < 1; }
  };

  /// How one character plays one motion: its clip names in slot order ("none" for no clip).
  struct CharacterMotionDetailData {
    std::string ActionCode;
    std::string ActionName;
    std::vector<std::string> MotionSet;
    std::vector<int> FaceTypes;
    std::vector<int> StateIDs;
    int DelayLoadRate = 0;
    bool IsDelayLoad = false;
  };

  /// The clip packs' layout: "MOVE_WALK_UP_0003_R_LOOP" of the part "body" lies in
  /// "chibichara/animation/move_walk_up.orvex3d" at
  /// "chibichara/animation/move_walk_up/body/move_walk_up_0003_r_loop.anim".
  static std::string BundleOf(const std::string& clipName);
  static std::string BundleFileOf(const std::string& clipName) { return BundleOf(clipName) + ".orvex3d"; }
  static std::string AssetPathOf(const std::string& clipName, const std::string& partName);
  /// "OBJ_ACT_0003_START", or "_END" for an action without a start.
  static std::string ObjectActionState(int slot, const std::string& startMotionCode);

  CampMotionDataManager();

  void AddBaseActionData(const Shared<RoomActionMasterDTO>& master, const BaseMotionCodeSet& codeSet);
  void CreateActionDataDictionary();
  /// The slot number (from 1) of the object action of that master; a second user shares the slot.
  int AddBaseObjectActionData(const Shared<RoomActionMasterDTO>& master);
  void RemoveBaseObjectActionData(int slot);

  /// Loads up to three clips of one part of a motion set (start, loop and end order; a missing one stays empty).
  Task LoadAnimationClip(Shared<IAssetsBinder> binder, std::vector<std::string> motionSet, std::string partName,
                         Action<AnimationClips> callback);
  /// Loads a put-off motion into every part of the figure, then raises its pattern rate.
  Task RequestDelayLoading(Shared<IAssetsBinder> binder, Ref<ChibiCharaBase> chibiChara,
                           CharacterMotionDetailData detail, std::vector<int> stateIDs, Action<> callback);
  /// Part 0 head, 1 face attachment, 2 cap, 3 body.
  static void SwitchAnimationClip(const Ref<ChibiCharaBase>& chibiChara, int partId, const Shared<AnimationClip>& start,
                                  const Shared<AnimationClip>& loop, const Shared<AnimationClip>& end,
                                  const std::vector<int>& stateIDs);
  static void SwitchAttachAnimationClip(const Ref<ChibiCharaBase>& chibiChara, int attachId,
                                        const Shared<AnimationClip>& start, const Shared<AnimationClip>& loop,
                                        const Shared<AnimationClip>& end, const std::vector<int>& stateIDs);

  // In the order of the room's base table: the figure's animator has its states in the same order.
  std::vector<std::pair<std::string, BaseMotionCodeSet>> BaseMotionDictionary;
  ChibiCharaBase::AnimationDatas AnimationDataList;
  std::map<std::string, PatternWeights> ChibiCharaBaseMotionWeight;
  std::vector<Shared<BaseActionData>> BaseActionDataList;
  /// Slot n is entry n - 1; an empty entry is a free slot.
  std::vector<Shared<BaseActionData>> BaseObjectActionDataList;
  std::vector<Shared<BaseActionData>> ActionDataList;
  /// Object actions whose last user went away: the room drops their clips.
  std::vector<Shared<BaseActionData>> RemoveObjectActionDataList;

  const BaseMotionCodeSet* FindBaseMotion(const std::string& actionCode) const;

 private:
  void SetBaseMotion(const std::string& actionCode, BaseMotionCodeSet codeSet);
  void RemoveBaseMotion(const std::string& actionCode);
};

}  // namespace tunora
