#pragma once

#include "proxies/event/event_proxy.h"
#include "screens/events/common/event_base_page_manager.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace tunora {

class EventSpecialDTO;

/// The top page of a special event: the player's rank and points, the next reward, the medals, and the points that can
/// still be given to the event's characters.
class EventSpecialPageManager : public EventBasePageManager {
  COMPONENT(EventSpecialPageManager, EventBasePageManager);

 public:
  void SetData(const Shared<EventSpecialDTO>& dto);

  void onStory();
  void onRanking();
  void onRewardList();
  void OnFriendRankingButton();
  /// To the list of the characters to give points to.
  void onCharacterGift();

 protected:
  /// The special page asks for the gift icon once the backdrop is in; the valentine page asks for both at once.
  virtual bool LoadsGiftAfterTop() const { return true; }
  virtual SceneName CharacterListScene() const { return SceneName::EventSpecialCharacterList; }

 private:
  void SetupImages(const EventSpecialDTO& dto);
  void SetupStatus(const EventSpecialDTO& dto);
  void SetupEventWords(const EventSpecialDTO& dto);
  void SetupFriendRankingButton(const EventSpecialDTO& dto);
  void GoToSubPage(EventProxy::EventSubPage page);

  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  Ref<Text> m_Ranking;
  Ref<Text> m_TotalPoint;
  Ref<Text> m_RemainingPoint;
  Ref<Text> m_RewardName;
  Ref<GameObject> m_ItemIcon;
  std::vector<Shared<Sprite>> m_ItemIconSprites;
  Ref<GameObject> m_NextBullloon;
  Ref<Text> m_EventItemNumber;
  Ref<GameObject> m_EventCount;
  Ref<Button> m_RankingButton;
  Ref<GameObject> m_RankingButtonCover;
  Ref<GameObject> m_MedalObject;
  Ref<RawImage> m_GiftTexture;
  Ref<Text> m_GiftNumber;
  Ref<GameObject> m_FriendRankingButton;
  Shared<EventSpecialDTO> m_EventSpecial;
};

}  // namespace tunora
