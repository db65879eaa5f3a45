#pragma once

#include "foundation/async/answer.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

namespace tunora {

class EventProxy;
class EventRankingsDTO;
class RankingNode;

/// A co-op event's ranking of what each player gave to the shared goal: all players in one tab, friends in the other.
class EventContributionManager : public UIBasePage {
  COMPONENT(EventContributionManager, UIBasePage);

 public:
  static constexpr std::array<const char*, 2> AssetsBinderKeys{"Key1", "Key2"};

  /// Loads both lists, all players first.
  Task Init(Action<> callback);
  /// One list into `parent`; `flag` is the friends' list.
  Task CreateContiributionInfo(Ref<GameObject> parent, Ref<GameObject> noUser, bool flag);
  void MoveProfile(std::string displayCode);

 protected:
  void OnStart() override;

 private:
  Answer<Shared<EventRankingsDTO>> GetRanking(bool FriendFlag);
  void OnTab(const Ref<Toggle>& other, const Ref<GameObject>& list, bool isOn);

  Ref<ScrollView> m_EntiretyScrollView;
  Ref<ScrollView> m_FriendScrollView;
  Ref<RankingNode> m_NodePrefab;
  Ref<GameObject> m_EntiretyNoUsers;
  Ref<GameObject> m_FriendNoUsers;
  Ref<Toggle> m_EntiretyToggle;
  Ref<Toggle> m_FriendToggle;
  Ref<GameObject> m_EntiretyList;
  Ref<GameObject> m_FriendList;
  EventProxy* m_Proxy = nullptr;
  int m_KeyIndex = 0;
};

}  // namespace tunora
