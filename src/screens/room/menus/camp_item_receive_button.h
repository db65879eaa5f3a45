#pragma once

#include <map>

#include "scenes/view/base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class CampDTO;
class CampSetupObjectDTO;
struct CampObjectData;
class RoomPopItemLevelMasterDTO;

/// The button that collects from every producing object of every room at once. It shows how many items wait, and
/// whether every object is full; it counts for the objects of the rooms not on screen itself.
class CampItemReceiveButton : public BasePage {
  COMPONENT(CampItemReceiveButton, BasePage);

 public:
  /// One producing object in another room: its count, advanced by the device's clock.
  class StateCheckTimer {
   public:
    StateCheckTimer(std::string masterCode, int delay, int interval, int quantity, int keepNum);
    /// After a collect: a full interval from now with nothing waiting.
    void Reset();
    /// Adds an item when the wait is over (one at most each call), writes the count into that record of the rooms
    /// and calls `completion`.
    void UpdateState(const Shared<CampDTO>& camp, const Action<>& completion);

   private:
    int64_t m_StartTime;
    std::string m_MasterCode;
    int m_DelayTime;
    int m_WaitTimeSpan;
    int m_Quantity;
    int m_KeepNum;
  };

  /// Of the records of the rooms, the placed objects `records`, those outside the room shown (from 1) counted here;
  /// `recordOf` gives the catalogue's record of an object code.
  void Setup(Shared<CampDTO> camp, int roomIndex, const std::vector<Shared<CampSetupObjectDTO>>& records,
             const std::function<Shared<CampObjectData>(const std::string&)>& recordOf);
  void ReceiveAllItem();
  void SetShowState(bool show);
  void ContentsUpdate();
  void AddTimerDictionary(const std::string& id, const CampSetupObjectDTO& record,
                          const RoomPopItemLevelMasterDTO& pop);
  void RemoveTimerDictionary(int objectId);

 protected:
  void OnUpdate() override;

 private:
  Ref<GameObject> m_Contents;
  Ref<Text> m_PresentNum;
  std::vector<Ref<GameObject>> m_Badges;
  std::map<std::string, StateCheckTimer> m_TimerDictionary;
  Shared<CampDTO> m_camp;
};

}  // namespace tunora
