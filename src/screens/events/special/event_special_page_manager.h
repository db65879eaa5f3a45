#pragma once

#include "screens/events/ranked/event_ranked_page_manager.h"

namespace engine {
class Image;
}  // namespace engine

namespace tunora {

class EventSpecialDTO;

/// The top page of a special event: the player's rank and points, the next reward, the medals, and the points that can
/// still be given to the event's characters.
class EventSpecialPageManager : public EventRankedPageManager {
  COMPONENT(EventSpecialPageManager, EventRankedPageManager);

 public:
  void SetData(const Shared<EventSpecialDTO>& dto);

  void OnFriendRankingButton();
  /// To the list of the characters to give points to.
  void onCharacterGift();

 protected:
  /// The special page asks for the gift icon once the backdrop is in; the valentine page asks for both at once.
  virtual bool LoadsGiftAfterTop() const { return true; }
  virtual SceneName CharacterListScene() const { return SceneName::EventSpecialCharacterList; }

 private:
  void SetupImages(const EventSpecialDTO& dto);
  void SetupEventWords(const EventSpecialDTO& dto);
  void SetupFriendRankingButton(const EventSpecialDTO& dto);

  std::vector<std::string> m_StringList;
  std::vector<Ref<Text>> m_TextList;
  Ref<RawImage> m_GiftTexture;
  Ref<Text> m_GiftNumber;
  Ref<GameObject> m_FriendRankingButton;
  Shared<EventSpecialDTO> m_EventSpecial;
};

}  // namespace tunora
