#pragma once

#include "screens/room/common/camp_object_room.h"

namespace engine {
class Camera;
}  // namespace engine

namespace tunora {

class CampArea;
class CampObject;
class CommonInput;

/// The field's grid, as the objects' parts see it: its areas, the area at a cell, a wall place's node, whether cells
/// or wall cells are taken and taking or freeing them, the cells kept out around a piece, the count of the cells still
/// of use, whether the room takes no other piece, the free cells nearest a cell for a piece of a size, the grid shown
/// or hidden, a piece's action cells joining or leaving the grid, and the placed pieces' spots after a move.
struct CampObjectGrid {
  std::function<std::vector<Ref<CampArea>>()> areas;
  std::function<Ref<CampArea>(Vec2 cell)> area;
  std::function<Ref<GameObject>(bool right, int index)> wall;
  std::function<bool(Vec2 at, Vec2 size)> taken;
  Action<Vec2, Vec2, bool> setTaken;
  std::function<bool(bool right, int index, int width)> wallTaken;
  Action<bool, int, int, bool> setWallTaken;
  Action<Vec2, Vec2, bool> setKeptOut;
  /// The cells that a piece takes or gives back (`freed`).
  Action<int, bool> countUsefulCells;
  /// More cells in use than the room has, or its pieces at their limit.
  std::function<bool()> full;
  /// Shown or hidden, then the wall's grid rather than the floor's.
  Action<bool, bool> showGrid;
  /// Of the free cells nearest a cell for a piece of a size, the nearest that the test prefers when it prefers one.
  std::function<Vec2(Vec2 cell, Vec2 size, const std::function<bool(Vec2)>& preferred)> nearestFreeCell;
  Action<Ref<CampObject>, bool> updateActionCells;
  Action<Ref<GameObject>> placeMoved;
};

/// The field's background and foundation pictures: the one on show, put on show (the master's code, then the
/// picture), confirmed (bought or taken from the storage, true) or dropped.
struct CampObjectPictures {
  std::function<bool()> showsNewBackground;
  std::function<bool()> showsNewFoundation;
  Action<std::string, Ref<GameObject>> showNewBackground;
  Action<std::string, Ref<GameObject>> showNewFoundation;
  std::function<bool(bool isPurchase)> confirmNewBackgrounds;
  std::function<bool(bool isPurchase)> confirmNewFoundations;
  Action<> cancelImageChange;
};

/// What the field tells and does for the objects' parts, in a view for its grid and one for its pictures.
struct CampObjectField {
  CampObjectGrid grid;
  CampObjectPictures pictures;
  explicit operator bool() const { return static_cast<bool>(grid.areas); }
};

/// What the camera tells and does for the objects' parts and the figures: its size and its picture of a point of the
/// world, the node under the finger, whether it pans, follows a figure or a touch is on the interface, the touches; the
/// point of the world in the middle of the screen, how far it is zoomed (0 out, 1 in), a glide to a point at a size,
/// and how much of a piece the player sees (0 to 1).
struct CampObjectCamera {
  std::function<float()> size;
  std::function<Vec3(Vec3)> screenPos;
  std::function<Ref<engine::Camera>()> main;
  std::function<Ref<GameObject>()> tapped;
  std::function<bool()> isPanning;
  std::function<bool()> isFollowing;
  std::function<bool(int border)> isCanvasHit;
  std::function<Ref<CommonInput>()> input;
  std::function<Vec3()> centre;
  std::function<float()> scaleRatio;
  /// The point, the size, the seconds, then what runs once it is there.
  Action<Vec3, float, float, Action<>> glide;
  std::function<float(const CampObject&)> shareSeen;
  /// A placed object that plays sounds: they fall with its distance from the middle of the view.
  Action<const CampObject&> addSoundObject;
  explicit operator bool() const { return static_cast<bool>(size); }
};

}  // namespace tunora
