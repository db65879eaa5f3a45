#pragma once

#include "records/deck/deck_dto.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/view/music_select_event.h"
#include "screens/cards/deck/order_costume.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace tunora {

class EventLackMedal;
class EventLackPulseGem;
class EventUsePulseGem;
class MusicDTO;
class MusicSelectProxy;
class OrderAutoPlay;
class OrderBoost;
class OrderEncounter;
class OrderHeader;
class OrderList;
class OrderMusicInfo;
class OrderStatusDialog;
class Slide;
class UserDTO;

/// The last page before a play: the song and its cost, the decks, and the button that raises GoToRhythm.
///
/// It is built of parts, each a page of its own with its layout beside it: the boost (`OrderBoost`), the costumes
/// (`OrderCostume`), the encounter event (`OrderEncounter`) and auto play (`OrderAutoPlay`). This page sets them up
/// with the proxy, the song and the player, hands them the view events of its decks that are theirs, and asks them
/// for what the start of a play needs.
class OrderPage : public UIBasePage {
  COMPONENT(OrderPage, UIBasePage);

 public:
  // Bind the callbacks.
  void SlideInAnimation(Action<> callback = {});
  /// Sends the page away for good: the page that follows destroys it.
  void SlideOutAnimation(Action<> callback = {});
  bool IsLeaving() const { return m_isLeaving; }
  /// Hides the figures of the decks that are not in view.
  void HideContents();
  bool IsCostumeDialog() const;
  void SetIsFromCardList(bool value) { IsFromCardList = value; }
  /// The auto tickets that the player holds, which the scene knows. Set it before the page starts.
  void SetHaveAutoTicket(int count);
  /// The mark of the special event's cards, which the scene loads, or none. Set it before the page starts.
  void SetSpecialEventBadge(Shared<Sprite> badge) { m_specialEventSpSprite = std::move(badge); }
  /// The scene's load of a character's costume icons, which the costume picker awaits before it opens.
  void SetCostumeIconLoad(OrderCostume::IconLoad load);
  /// The scene's build of the leaders' figures and of the costume picker's. Set it before the page starts.
  void SetFigureBuild(MusicSelectEvent::ChibiFigureBuild build);
  /// The challenge button that starts the play, for a lesson to point at.
  Ref<GameObject> ChallengeButton() const { return m_challengeButton; }
  /// The start request came to nothing and the player is still here: the challenge button works again.
  void CancelStart() { m_IsOnTapNext = false; }

  void OnTapNext();
  void OnSetting();

  bool IsFromCardList = false;

 protected:
  void OnStart() override { StartSub(); }
  void StartSub();
  virtual tunora::MusicSelectProxy& MusicSelectProxy();
  virtual Shared<MusicDTO> GetSelectedMusic();

 private:
  Task ShowCostumeFigure(MusicSelectEvent::CreateChibiCharaParam request, Action<Ref<ChibiCharaBase>> show);
  enum class GoToRhythmStatus {
    STATUS_NO_PROBLEM,
    STATUS_NEED_MORE_AP,
    STATUS_NEED_MORE_EVENT_MEDAL,
    STATUS_NEED_CHANGE_BOOST = 5
  };

  void Setup();
  void CreateDeckPanels();
  void OnListCreated();
  void OnSlide(int index);
  void CheckLeaderCard(const Shared<CardDTO>& leader);
  void PullMusicData(int magnification, const std::string& itemCode);
  void OnDetail(const Shared<DeckDTO>& deck);
  void OnCardIconClick(const Shared<CardDTO>& card);
  void ClickCard(DeckDTO::CardIndex slot, Shared<CardDTO> card);
  Task ClickCardTask(DeckDTO::CardIndex slot, Shared<CardDTO> card);
  Task PreloadCards(std::vector<Shared<CardDTO>> cards);

  GoToRhythmStatus CheckCost();
  void ShowLackAP();
  void ShowLackMedal();
  void GotoRhythm();

  Ref<Slide> m_Slide;
  Ref<OrderMusicInfo> m_musicInfo;
  Ref<OrderList> m_list;
  Ref<OrderHeader> m_header;
  Ref<GameObject> m_disableMask;
  Ref<Animator> m_descriptionLine;
  Ref<Animator> m_playButtonAnimation;
  Ref<OrderStatusDialog> m_orderStatusDialogPrefab;
  Ref<EventLackMedal> m_lackMedal;
  Ref<EventUsePulseGem> m_usePulseGem;
  Ref<EventLackPulseGem> m_lackPulseGem;
  Ref<OrderBoost> m_boost;
  Ref<OrderCostume> m_costume;
  Ref<OrderEncounter> m_encounter;
  Ref<OrderAutoPlay> m_autoPlay;
  Ref<GameObject> m_challengeButton;

  MusicFeelTypes m_feelType = MusicFeelTypes::Invalid;
  bool m_isLeaving = false;
  Shared<UserDTO> m_UserDto;
  Shared<Sprite> m_specialEventSpSprite;
  TaskHandle m_cardClick;
  bool m_loadedCard = false;
  bool m_IsOnTapNext = false;
  MusicSelectEvent::ChibiFigureBuild m_buildFigure;
};

}  // namespace tunora
