#pragma once

#include <map>
#include <memory>

#include "engine/core/signal.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/view/base_page.h"
#include "screens/room/common/camp_menu_state.h"

namespace engine {
class Texture;
}  // namespace engine

namespace tunora {

class LoginDTO;
class CampGiftMenu;
class CampObjectInfo;
class CampShopMenuPopup;
class CampTips;
class TutorialGuide;
struct CharacterRankupRewardsDTO;

/// The room's part of a new player's lesson: buying, trying and setting a first object, a first gift, and the way on
/// to the characters; and the room's pages of tips. Its pointer goes to buttons that the room's parts bind in their
/// layouts and hand out, gathered by the names that the steps use.
/// A component for its tasks and bound callbacks, which end with it; it has no node of a layout to bind.
class CampTutorial : public BasePage {
  COMPONENT(CampTutorial, BasePage);

 public:
  /// The scene's guide, its step of the lesson, a wait until the global menu stands, and the player's records.
  struct Guide {
    std::function<Ref<TutorialGuide>()> guide;
    std::function<TutorialStatuses()> status;
    std::function<Task()> untilMenuStands;
    Shared<tunora::LoginDTO> login;
  };
  /// The buttons that the pointer goes to: the main menu's shop and gift buttons, the command bar's set button and the
  /// cover that it shows while the set is refused, and, once they stand, the header's menu button and the global
  /// menu's character button.
  struct Targets {
    std::function<Ref<GameObject>()> shopButton;
    std::function<Ref<GameObject>()> giftButton;
    std::function<Ref<GameObject>()> setButton;
    std::function<Ref<GameObject>()> setButtonCover;
    std::function<Ref<GameObject>()> headerMenu;
    std::function<Ref<GameObject>()> characterButton;
  };
  /// The camera's size, which the guide's pointer follows, and its border for taps (1 keeps the room still).
  struct Camera {
    std::function<float()> cameraSize;
    Action<int> rayCastBorder;
  };
  /// The shop, the object's information, the gifts and the tips, once the interface stands.
  struct Popups {
    std::function<Ref<CampShopMenuPopup>()> shop;
    std::function<Ref<CampObjectInfo>()> objectInfo;
    std::function<Ref<CampGiftMenu>()> gifts;
    std::function<Ref<CampTips>()> tips;
  };
  /// What the lesson's steps do in the room.
  struct Steps {
    /// The main menu's state switch, and the command bar's buttons set for the lesson.
    CampMenuStateSwitch switchState;
    Action<> lessonCommands;
    /// The set of the object in hand, as the command bar's set button does it.
    Action<> controlObject;
    /// The figures' side of the gift: the reaction and the ranks that it brought.
    Action<Shared<CharacterRankupRewardsDTO>> giftReceived;
    /// Saves the room and its picture at once, as the save queue keeps nothing during the lesson.
    std::function<Task()> saveRoom;
  };
  /// What the room tells and does for its lesson, in a view for each side of it.
  struct Room {
    Guide guide;
    Targets targets;
    Camera camera;
    Popups popups;
    Steps steps;
  };
  void Setup(Room room) { m_room = std::move(room); }

  /// Once the room stands: the command bar's lesson buttons, the targets, and the main menu for a lesson that goes on
  /// after the object's step.
  void Begin();
  /// The steps from where the player's lesson stands.
  Task Play();

  // The player's steps of the gift, as the figures tell them, for the steps of the lesson that await them.
  void GiftTargetChosen() { m_GiftTargetChosen.Emit(); }
  void GiftGiven() { m_GiftGiven.Emit(); }
  void ReactionSeen() { m_ReactionSeen.Emit(); }
  /// The tutorial object's set: 1 set, -1 refused for taken cells. The first result since the lesson last looked
  /// stands.
  void SetObjectSet(int result) {
    if (m_ObjectSet == 0) m_ObjectSet = result;
  }

  // The room's own pages of tips pictures.
  struct TipsData {
    std::string code;
    std::vector<std::string> textureImage;
  };
  /// Loads the pictures of every entry, and ends once all have come (at once when there are none).
  Task CreateTipsImage(std::vector<TipsData> tips);
  /// Shows the pages of that code in the room's tips popup, and ends when the player has seen the last; it ends at
  /// once when no pictures are loaded or the code is not among them. A code whose pages were all shown shows the
  /// page shown last again, until a tap.
  Task SetupTips(std::string code);

 private:
  void CollectTargets();
  /// The named target, looked for again when it was not there, or is gone, since the last look.
  Ref<GameObject> Target(const std::string& name);
  /// Points at a copy of the target and waits for the player's tap on it.
  Task IndicateTarget(std::string name, int cursor, Vec2 cursorOffset = {0, 0});
  /// Once what the last tap opened has come in (`openWait`), and a moment more: the same from below on its right.
  Task IndicateOnceOpen(std::string name, double openWait);
  Task SetObject();
  Task Save();

  Room m_room;
  std::map<std::string, Ref<GameObject>> m_Targets;
  Signal<> m_GiftTargetChosen;
  Signal<> m_GiftGiven;
  Signal<> m_ReactionSeen;
  /// The tips' tap through their last picture.
  Signal<> m_TipsEnded;
  int m_ObjectSet = 0;
  /// Of the tips popup, by code; shared with the popup, which uses up each list as it shows it.
  std::shared_ptr<std::map<std::string, std::vector<Shared<engine::Texture>>>> m_Tips;
};

}  // namespace tunora
