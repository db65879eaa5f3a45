#pragma once

#include "screens/events/common/event_reward_manager.h"

namespace engine {
class RawImage;
}

namespace tunora {

class EventCharacterListDTO;
class EventDetailMasterDTO;

/// A point reward of a gift event: "{condition}{points}{unit} 達成", with the condition worded after the event's item.
class EventSpecialRewardNode : public PointRewardNode {
  COMPONENT(EventSpecialRewardNode, PointRewardNode);

 public:
  void SetInfo(int reachValue, bool isClear, const Shared<EventDetailMasterDTO>& eventDetail,
               const Shared<RewardDTO>& dto, const Ref<UIIconBuilder>& builder);

 protected:
  /// "{0}{1:#,0}{2} 達成" or, without separators, "{0}{1}{2} 達成".
  static std::string Title(bool insertComma, const std::string& condition, int reachValue, const std::string& unit);

  /// Its {0} is the event item's name.
  std::string m_Condition;
  std::string m_Unit;
  bool m_InsertComma = true;
};

/// A rank reward of one character: the rank and the total points that reach it.
class EventSpecialCharacterRewardNode : public EventSpecialRewardNode {
  COMPONENT(EventSpecialCharacterRewardNode, EventSpecialRewardNode);

 public:
  void SetInfo(int reachValue, int totalExp, bool isClear, const Shared<EventDetailMasterDTO>& eventDetail,
               const Shared<RewardDTO>& dto, const Ref<UIIconBuilder>& builder);

 private:
  std::string m_TotalText;
  std::string m_TotalUnit;
};

/// The valentine event's point row, the same as the special event's.
class EventValentineRewardNode : public EventSpecialRewardNode {
  COMPONENT(EventValentineRewardNode, EventSpecialRewardNode);
};

/// The gift events' rewards: the point, ranking and decoration tabs of the event, or one character's rank rewards
/// alone.
class EventSpecialRewardManager : public EventRewardManager {
  COMPONENT(EventSpecialRewardManager, EventRewardManager);

 public:
  /// The event's rewards with the player's `totalPoint`.
  Task Init(std::string eventMasterCode, int totalPoint, Action<> callback);
  /// The rank rewards of `character`, with the points the player holds.
  Task SpecialRewardInit(std::string eventMasterCode, int havePoint, Shared<EventCharacterListDTO> character,
                         Action<> callback);

 protected:
  void OnStart() override;
  void FillPointRow(const Ref<PointRewardNode>& row, const Shared<EventPointRewardMasterDTO>& master,
                    bool isClear) override;
  /// The detail master of the event shown.
  virtual Shared<EventDetailMasterDTO> DetailMaster();

 private:
  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  Ref<GameObject> m_SpecialReward;
  Ref<ScrollView> m_SpecialScrollView;
  Ref<EventSpecialCharacterRewardNode> m_SpecialRewardNode;
  Ref<Text> m_HavePoint;
  Ref<RawImage> m_PossessionIcon;
  Shared<EventDetailMasterDTO> m_EventDetalDTO;
};

/// A list of rewards with the amount held under a label and its unit; it builds no list of its own.
class EventSpecialSubRewardManager : public UIBasePage {
  COMPONENT(EventSpecialSubRewardManager, UIBasePage);

 public:
  /// `callback` a frame later.
  Task Init(Action<> callback);

 protected:
  void OnStart() override;

 private:
  Ref<ScrollView> m_RewardList;
  Ref<GameObject> m_RewardNode;
  Ref<Text> m_HaveLabel;
  std::string m_LabelStr;
  Ref<Text> m_HaveValue;
  Ref<Text> m_HaveUnit;
  std::string m_UnitStr;
};

}  // namespace tunora
