#pragma once

#include "engine/animation/tween.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/room/common/camp_popup.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace tunora {

class FriendDTO;

/// The menu of a visit to another player's room: whose room it is, their comment, the room's name and likes; a like,
/// the likes list, the friend list, another random room, the owner's profile and the way back to the own room.
class CampVisiterMainMenu : public UIBasePage {
  COMPONENT(CampVisiterMainMenu, UIBasePage);

 public:
  /// `unseenLikes`: of the player's own rooms, the likes not yet seen. Ends once the owner's icons stand.
  Task Initialize(CampPopups popups, std::string mySpaceName, Shared<FriendDTO> owner, bool isFriend, int niceCount,
                  int unseenLikes);
  /// "1,234".
  void SetNiceCount(int count);
  void SetNicedButtonImage(bool done);
  void SetMention(int unseenLikes);
  void CheckMention();
  /// The like effect's moment: the count goes up by one.
  void CountUp();
  void CountAnimationStop();
  /// When the interface goes off after a like.
  void StopCountUpAnimationUIOff();

  // Bound to buttons.
  void OnNice();
  void OnNiceInfo();
  void SwitchUserPR();
  void SwitchFriendList();
  void GoToNextRandamCamp();
  void ReturnToMineCamp();
  void GoToProfile();

 protected:
  void OnEnable() override;

 private:
  Task CreateIcon(Shared<FriendDTO> owner);
  Task AdjustTextBox();
  Task PlayNiceEffect();

  CampPopups m_Popups;
  Ref<Text> m_MySpaceName;
  Ref<GameObject> m_IconNode;
  Ref<GameObject> m_AwardNode;
  Ref<Text> m_UserName;
  std::vector<Ref<GameObject>> m_UserTypes;
  Ref<Transform> m_UserPRBox;
  Ref<Text> m_UserPR;
  Ref<GameObject> m_NiceEffect;
  Ref<Text> m_NiceCount;
  Ref<Button> m_Nice;
  Ref<GameObject> m_NiceImage;
  Ref<GameObject> m_NiceText;
  Ref<GameObject> m_NicedImage;
  Ref<GameObject> m_bg_black;
  Ref<GameObject> m_Mention;
  Ref<Text> m_MentionText;
  bool m_IsCountUp = false;
  Tween m_PRTween;
};

}  // namespace tunora
