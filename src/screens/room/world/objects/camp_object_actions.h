#pragma once

#include <map>

#include "presentation/chibi/chibi_chara_animation_holder.h"
#include "screens/room/common/camp_object_room.h"

namespace tunora {

class CampObject;
class CampObjectActionCell;
class RoomActionCellMasterDTO;

/// The action cells of the room's objects and the object clips that the figures play at them: a piece's cells made
/// from its record's rows, the steps of each cell, and the object actions that the figures' motions gain for them.
class CampObjectActions {
 public:
  /// The masters, the figures and their motions come from what the scene hands the objects.
  void SetRoom(const CampObjectRoom& room);

  /// The cells of both sides of the object from the record's action cell codes.
  void CreateActionCells(const Ref<CampObject>& obj);
  /// One cell of the row's side and pattern; none for a missing row or one of no weight.
  void CreateActionCell(const Ref<CampObject>& obj, int pattern, const Shared<RoomActionCellMasterDTO>& dto,
                        bool reverse);
  /// The steps of one cell: the move off, the object's motion, the move back.
  void CreateActionOrder(int pattern, const Ref<CampObjectActionCell>& actionCell);
  /// The object's cells give up their motions; a figure using one lets go.
  void CleanupActionCell(const Ref<CampObject>& obj);
  /// A set with another turn than the last one builds the steps of the cells of the object in hand anew.
  void RebuildActionOrdersOnTurn(const Ref<CampObject>& obj, const Ref<CampObject>& inHand);

  void AddChibiCharaAnimation(const std::string& chara_code, const std::string& state_code,
                              const AnimationClips& clips);
  void ClearOjectAnimationDictionary();

 private:
  struct Clips {
    /// Figure key -> object action state -> the name of its clip set.
    std::map<std::string, std::map<std::string, std::string>> byFigure;
    std::map<std::string, AnimationClips> sets;

    AnimationClips Of(const std::string& chara_code, const std::string& state_code) const;
  };

  MasterProxy* m_masters = nullptr;
  /// The figures' leave to play an object's motion, which the cells ask.
  std::function<bool(const std::string&, const std::string&)> m_motionActive;
  std::function<CampMotionDataManager*()> m_motions;
  /// Shared with the cells' steps, which look their clips up as the figures come.
  Shared<Clips> m_clips = MakeShared<Clips>();
};

}  // namespace tunora
