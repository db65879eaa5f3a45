#pragma once

#include <deque>

#include "foundation/scene_name/scene_name.h"
#include "proxies/room/camp_proxy.h"
#include "scenes/view/base_page.h"

namespace tunora {

class CampNiceRewardDTO;
class CampNiceRewardPopup;
class FriendDTO;
class LoginDTO;
struct CampIsNicedRewardDTO;

/// The visits to other players' rooms and the likes: the way to a visit, back along the visits or to a profile, the
/// like of a visited room, and the rewards of likes given and received. The way back along the visits is kept by
/// CampProxy, since it passes from one room scene to the next and through a profile.
/// A component for its requests' tasks and bound callbacks, which end with it; it has no node of a layout to bind.
class CampVisit : public BasePage {
  COMPONENT(CampVisit, BasePage);

 public:
  /// What the scene tells and does for its visits.
  struct Room {
    bool isVisit = false;
    Shared<tunora::LoginDTO> login;
    /// Fades out to that scene.
    Action<SceneName> changeScene;
    /// Leaves the own room: what is in hand goes back, and the room is saved under the loading view, which stays up
    /// until the scene goes; then the step runs.
    Action<Action<>> saveAndLeave;
    /// The room's scene shows the login user's funds again.
    Action<> updateFunds;
  };
  void Setup(Room room) { m_room = std::move(room); }
  void SetNiceRewardPopup(Ref<CampNiceRewardPopup> popup) { m_popup = std::move(popup); }
  /// On a visit, once its record has come: the owner and the main room of the room visited.
  void SetVisited(Shared<FriendDTO> owner, int mainRoomIndex);
  const Shared<FriendDTO>& Owner() const { return m_owner; }
  bool IsFriend() const { return m_isFriend; }

  void VisitFriends(const std::string& displayCode);
  void VisitRandom();
  /// The profile of that player, or without one of the owner of the room visited last.
  void OnProfile(const Shared<FriendDTO>& player);
  void OnProfileNiceList(const std::string& displayCode);
  /// Back from a visit: to the own room when forced, to the profile it came from, along the visits, or home.
  void ReturnFromVisit(bool force);
  /// Likes the visited room; a reward that comes back is shown.
  void OnNice();
  void ShowNiceReward(const Shared<CampNiceRewardDTO>& reward);
  /// One notice after another, for the rewards of likes received.
  void ShowIsNiceReward(std::vector<CampIsNicedRewardDTO> rewards, int limit);

 protected:
  /// Takes the visits' and likes' view events, which the scene hands on from its menus.
  void OnCreate() override;

 private:
  CampProxy::Visits& Visits();
  void LeaveForVisit();
  void GoToProfileOfVisit();
  Task Nice();
  void NextReward();

  Room m_room;
  Ref<CampNiceRewardPopup> m_popup;
  Shared<FriendDTO> m_owner;
  bool m_isFriend = false;
  int m_mainRoomIndex = 0;
  /// The notices of rewards still to show, each after the last closes.
  std::deque<Action<>> m_rewardSteps;
};

}  // namespace tunora
