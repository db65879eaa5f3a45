#pragma once

#include <array>

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_answer.h"

namespace tunora {

class CampDTO;
class CampObject;
class UserRankMasterDTO;

/// The operations on the player's rooms that the room setting asks for: a room made, made the main one, copied,
/// reset, or its name, range and lock sent. Each shows the loading view while it waits, and keeps the rooms' pictures.
/// A component for its requests' tasks and bound callbacks, which end with it; it has no node of a layout to bind.
class CampRooms : public BasePage {
  COMPONENT(CampRooms, BasePage);

 public:
  /// What the scene tells and does for the operations on its rooms.
  struct Room {
    Shared<CampDTO> camp;
    /// The rooms' pictures as the server keeps them: the built-in one of a kind (0 a new room's, 1 a reset one's),
    /// that of a room, and the one that a room now has.
    std::function<std::string(int)> builtInPicture;
    std::function<std::string(int)> pictureOf;
    Action<int, std::string> keepPicture;
    /// The placed objects but the one in hand, which a copy may take over to its target, and the put-away of one as
    /// the room's load puts out one that it cannot place.
    std::function<std::vector<Ref<CampObject>>()> placed;
    Action<Ref<CampObject>> putAway;
    /// A kind of object's count in the room shown taken back, as a reset empties the room; the shop's and the
    /// storage's lists show it.
    Action<std::string> countTakenBack;
    /// The main menu's list of running effects, which a reset refreshes.
    Action<> refreshLists;
    /// The room's save, queued; the callback runs once the queue has run empty.
    Action<Action<>> save;
  };
  void Setup(Room room) { m_room = std::move(room); }
  /// Marks the rooms that the player's rank opens as usable and the others with the rank that opens them, and gives the
  /// highest room that it opens. A rank opens the rooms up to the highest index of the lowest rank row that names it;
  /// the player's own rank counts, also on a visit.
  int UnlockByRank(const std::vector<Shared<UserRankMasterDTO>>& ranks, int rank);

  void RequestCreateNewCamp(int roomIndex, Action<> callback);
  void RequestChangeMainCamp(int roomIndex, Action<> callback);
  /// `rooms` is the source and the target. With `moveSetupObjects` the shown room's objects go over to the target.
  void RequestCopyCamp(std::array<int, 2> rooms, bool moveSetupObjects, Action<> callback);
  void RequestResetCamp(int roomIndex, Action<> callback);
  /// Sends the name, range and lock that the room's record holds: the answer is the server's objection, or "". It fails
  /// at once for a room that the record does not hold.
  CampAnswer<std::string> RequestChangeCampSetting(int roomIndex);

 protected:
  /// Takes the room setting's view events, which the scene hands on from its menus.
  void OnCreate() override;

 private:
  Task SendCreateNewCamp(int roomIndex, Action<> callback);
  Task SendChangeMainCamp(int roomIndex, Action<> callback);
  Task SendCopyCamp(std::array<int, 2> rooms, bool moveSetupObjects, Action<> callback);
  Task SendResetCamp(int roomIndex, Action<> callback);

  Room m_room;
};

}  // namespace tunora
