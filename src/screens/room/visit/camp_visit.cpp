/*
 * Turns the view events of a visit into scene changes and a trail of display codes that CampProxy
 * keeps between scenes. Going to a room adds a code to the trail, coming back takes the last one
 * off, and SetVisited fills in the owner once the room's record has come. The last code therefore
 * stands for the room being visited. Likes run as a task of their own, and rewards for likes
 * received wait in a queue that moves on as each notice closes.
 */
#include "screens/room/visit/camp_visit.h"

#include "proxies/profile/profile_choice.h"
#include "proxies/room/camp_proxy.h"
#include "records/friend/friend_dto.h"
#include "records/room/camp_nice_dto.h"
#include "scenes/control/scene_base.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/visit/camp_nice_list.h"

namespace tunora {

DESCRIBE(CampVisit) {}

void CampVisit::OnCreate() {
  Super::OnCreate();
  AddViewEventHandler(CampEvent::VisitFriendCamp, &CampVisit::VisitFriends);
  AddViewEventHandler(CampEvent::VisitRandomCamp, &CampVisit::VisitRandom);
  AddViewEventHandler(CampEvent::GotoProfile, &CampVisit::OnProfile);
  AddViewEventHandler(CampEvent::GotoProfileNiceList, &CampVisit::OnProfileNiceList);
  AddViewEventHandler(CampEvent::OnNiceVisiterCamp, &CampVisit::OnNice);
  AddViewEventHandler(CampEvent::ShowIsNicedRewardPopup, &CampVisit::ShowIsNiceReward);
}

CampProxy::Visits& CampVisit::Visits() { return GetProxy<CampProxy>().RoomVisits(); }

void CampVisit::SetVisited(Shared<FriendDTO> owner, int mainRoomIndex) {
  m_owner = std::move(owner);
  m_isFriend = m_owner && m_owner->IsFriend();
  m_mainRoomIndex = mainRoomIndex;
  if (!m_owner) return;
  // A random visit learns here whose room it is, so that a walk back through the visits names real players.
  std::vector<std::string>& owners = Visits().ownerDisplayCodes;
  // The trail may be empty here; without an entry, back() below would be undefined.
  if (owners.empty()) owners.emplace_back();
  owners.back() = m_owner->DisplayCode();
}

// The owner is not known yet, so an empty code holds the place until SetVisited writes over it: a
// trail of A becomes A and an empty code, then A and B.
void CampVisit::VisitRandom() {
  Visits().ownerDisplayCodes.emplace_back();
  Visits().return2Profile = false;
  LeaveForVisit();
}

void CampVisit::VisitFriends(const std::string& displayCode) {
  std::vector<std::string>& owners = Visits().ownerDisplayCodes;
  // A code that is already last is not added twice, or the way back would lead to the same room
  // again.
  if (owners.empty() || owners.back() != displayCode) owners.push_back(displayCode);
  Visits().return2Profile = false;
  LeaveForVisit();
}

// On a visit there is no own room to save, so the scene changes at once. From the own room the
// change waits until the save has run its step.
void CampVisit::LeaveForVisit() {
  if (m_room.isVisit) return m_room.changeScene(SceneName::OtherCamp);
  m_room.saveAndLeave(Bind(this, [this] { m_room.changeScene(SceneName::OtherCamp); }));
}

void CampVisit::OnProfile(const Shared<FriendDTO>& player) {
  if (player) {
    Profile::DisplayCode = player->DisplayCode();
  } else {
    const std::vector<std::string>& owners = Visits().ownerDisplayCodes;
    Profile::DisplayCode = owners.empty() ? "" : owners.back();
  }
  m_room.changeScene(SceneName::Profile);
}

void CampVisit::OnProfileNiceList(const std::string& displayCode) {
  // Without a code, the profile chosen before stays chosen.
  if (!displayCode.empty()) Profile::DisplayCode = displayCode;
  m_room.changeScene(SceneName::Profile);
}

// The order of the checks decides the way: force wins, then the profile just come from, then an
// earlier room. With A and B on the trail, B is taken off and the scene opens again for A; with A
// alone, isNormalRoot chooses between the own room and the profile.
void CampVisit::ReturnFromVisit(bool force) {
  if (force) {
    Visits().return2Profile = false;
    return m_room.changeScene(SceneName::Camp);
  }
  if (Visits().return2Profile && SceneBase::PrevSceneName() == SceneName::Profile) return GoToProfileOfVisit();
  if (std::vector<std::string>& owners = Visits().ownerDisplayCodes; owners.size() > 1) {
    owners.pop_back();
    return m_room.changeScene(SceneName::OtherCamp);
  }
  if (Visits().isNormalRoot) return m_room.changeScene(SceneName::Camp);
  GoToProfileOfVisit();
}

void CampVisit::GoToProfileOfVisit() {
  if (std::vector<std::string>& owners = Visits().ownerDisplayCodes; !owners.empty()) owners.pop_back();
  Visits().return2Profile = false;
  m_room.changeScene(SceneName::Profile);
}

void CampVisit::OnNice() { StartTask(Nice()); }

Task CampVisit::Nice() {
  // Before SetVisited has given an owner there is nobody to like.
  if (!m_owner) co_return;
  const auto reward =
      co_await GetProxy<CampProxy>().RequestCampNiceReward(m_owner->DisplayCode(), m_mainRoomIndex, m_room.login);
  if (reward) ShowNiceReward(*reward);
}

void CampVisit::ShowNiceReward(const Shared<CampNiceRewardDTO>& reward) {
  if (!reward || !reward->IsExistReward() || !m_popup) return;
  m_popup->Setup(reward->Reward()->Name(), reward->Reward()->GainQuantity(), reward->RewardRemainNumber(), false, 0);
  m_popup->Open({}, {});
  if (m_room.updateFunds) m_room.updateFunds();
}

void CampVisit::ShowIsNiceReward(std::vector<CampIsNicedRewardDTO> rewards, int limit) {
  const Ref<CampNiceRewardPopup> popup = m_popup;
  if (!popup) return;
  for (const CampIsNicedRewardDTO& reward : rewards) {
    m_rewardSteps.push_back(Bind(this, [this, popup, reward, limit] {
      if (!popup || !reward.Reward) return;
      popup->SetClosedCallback(Bind(this, &CampVisit::NextReward));
      popup->Setup(reward.Reward->Name(), reward.Reward->GainQuantity(), reward.NiceRewardCount, true, limit);
      popup->Open({}, {});
    }));
  }
  NextReward();
}

void CampVisit::NextReward() {
  if (m_rewardSteps.empty()) return;
  // The step is moved out and its entry removed before it runs, so a notice that closes and calls
  // back finds the next step at the front.
  const Action<> step = std::move(m_rewardSteps.front());
  m_rewardSteps.pop_front();
  if (step) step();
}

}  // namespace tunora
