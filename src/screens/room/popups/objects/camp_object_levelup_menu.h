#pragma once

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"

namespace engine {
class Text;
}

namespace tunora {

class CampDTO;
class UIIconBuilder;
class UIObjectsIcon;
class PopUpController;

/// The three questions of an object's level-up: start it for gold, abort it for half the gold back, or finish it at
/// once for gems. The main menu routes the answers.
class CampObjectLevelupMenu : public BaseView {
  COMPONENT(CampObjectLevelupMenu, BaseView);

 public:
  /// Where the answers go: the main menu routes them.
  struct Answers {
    CampMenuStateSwitch switchState;
    Action<> levelup;
    Action<> cancel;
    Action<> complete;
  };
  /// What the player has, against which the pages weigh an upgrade.
  struct Funds {
    int gold = 0;
    int pulseGem = 0;
    int rank = 0;
  };
  /// `funds` tells the room's funds as a page opens; `camp`, the rooms' record, tells what is being upgraded.
  void Initialize(Shared<CampDTO> camp, std::function<Funds()> funds, Answers answers, Ref<UIIconBuilder> icons);
  /// 0 start, 1 abort, 2 finish now; the object must be below its top level. The funds are the room's.
  void OpenPage(const Shared<CampObjectData>& data, int page);
  void OpenPage(const Shared<CampObjectData>& data, int page, const Funds& funds);
  bool IsPageActive() const;
  void Close();
  /// "1h 02m 05s to go"; empty for no time.
  static std::string RemainingTimeText(int seconds);
  /// Some object of the player's is being upgraded: only one at a time may be.
  bool IsAnyBuilding() const;

  Ref<PopUpController> LevelupCheck() const { return m_LevelupCheck; }
  Ref<PopUpController> LevelupAbort() const { return m_LevelupAbort; }
  Ref<PopUpController> LevelupComplete() const { return m_LevelupComplete; }

  // Bound to the pages' buttons.
  void SwitchCampMenuState(int type);
  void ExecuteObjectLevelup();
  void ExecuteObjectLevelupCancel();
  void ExecuteObjectLevelupComplete();

 private:
  void SetIcon(const Shared<CampObjectData>& data);

  Ref<PopUpController> m_LevelupCheck;
  Ref<Text> m_CheckTitle;
  Ref<Text> m_AbortTitle;
  Ref<Text> m_Constraint;
  Ref<Text> m_Value;
  Ref<Text> m_BeforeGold;
  Ref<Text> m_AfterGold;
  Ref<Text> m_NowLevel;
  Ref<Text> m_NextLevel;
  Ref<Text> m_BuildSec;
  Ref<Text> m_NowEffective;
  Ref<Text> m_NextEffective;
  Ref<GameObject> m_CheckDisableMask;
  Ref<GameObject> m_CompleteDisableMask;
  Ref<GameObject> m_IconNode;
  Ref<PopUpController> m_LevelupAbort;
  Ref<Text> m_ReturnGold;
  Ref<Text> m_GoldBeforeAbort;
  Ref<Text> m_GoldAfterAbort;
  Ref<PopUpController> m_LevelupComplete;
  Ref<Text> m_CompletePulseGem;
  Ref<Text> m_PulseGemBeforeComplete;
  Ref<Text> m_PulseGemAfterComplete;
  Shared<CampDTO> m_camp;
  std::function<Funds()> m_funds;
  Answers m_answers;
  Ref<UIIconBuilder> m_icons;
  Ref<UIObjectsIcon> m_Icon;
};

}  // namespace tunora
