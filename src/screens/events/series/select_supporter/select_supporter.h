#pragma once

#include "presentation/chibi/chibi_chara_scene_base.h"

namespace tunora {

class CardDTO;
class EventBg;
class EventMasterDTO;
class OrderIconManager;
class OrderVoice;
class SelectSupporterPage;
class SupporterOrderPage;
class SupporterOrderSelectCardPage;

namespace SelectSupporterListItemEvent {
struct ClickParam;
}
namespace SupporterOrderPageEvent {
struct CardClickParam;
}

/// The series' supporters: the four series decks as a list, one deck's editing page, and the card picker for a slot.
/// Edits go to the deck proxy's copy, which is saved (only when it changed) whenever the player leaves.
class SelectSupporter : public ChibiCharaSceneBase {
  COMPONENT(SelectSupporter, ChibiCharaSceneBase);

 public:
  /// A series deck (1 to 4) whose editing page the scene opens at once; read and reset on the way in.
  static inline int DeckIndex = 0;
  static constexpr char PrefabPath[] = "out_game/event/event_series/";
  static constexpr char TopPrefabName[] = "out_game/event/event_series/select_supporter/select_supporter_page.prefab";
  static constexpr char SupporterOrderPrefabName[] =
      "out_game/event/event_series/select_supporter/supporter_order_page.prefab";
  static constexpr char SupporterOrderSelectCardPrefabName[] =
      "out_game/event/event_series/select_supporter/supporter_order_select_card_page.prefab";
  static constexpr char BgPrefabName[] = "out_game/event/event_series/select_supporter/series_bg.prefab";

  void OnBack();
  /// Saves the decks, and then runs the action.
  void RequestDeck(Action<> action);
  void OnCardDetail(Shared<CardDTO> card);
  void BgFadeIn();
  void BgFadeOut();

 protected:
  Task Prepare() override;
  /// The first page comes once the scene is on.
  void OnStart() override;
  void SceneIn() override;
  void OnChangeSceneByMenu(Action<> onFinish) override;

 private:
  void AddHandlers();
  PackPaths CollectAssetBundleNames();
  Task LoadBg();
  Task ChangeTopPage(bool showDescription);
  Task ChangeOrderPage();
  Task ChangeSelectCardPage();
  void ShowOrderHeader(Action<> onSlideIn);
  void ShowPickerHeader();
  /// The header's touches are off from the start of a page's slide until its end.
  void SlideOutPage(const Ref<BasePage>& page, Action<> afterHeader);
  void OnListItemClick(SelectSupporterListItemEvent::ClickParam param);
  void OnNext();
  void OnOrderCardClick(SupporterOrderPageEvent::CardClickParam param);
  void OnCardPicked(Shared<CardDTO> card);
  Task CardSelectToOrderList(Shared<CardDTO> card);
  Task SaveDecks(Action<> action);
  void Leave();
  Task ReturnFromCardDetail(Shared<CardDTO> card);

  Ref<SelectSupporterPage> m_topPage;
  /// The template of the page shown.
  std::string m_pageMode;
  Shared<OrderIconManager> m_orderIconManager;
  Ref<SupporterOrderPage> m_orderPage;
  Ref<SupporterOrderSelectCardPage> m_selectCardPage;
  Ref<OrderVoice> m_orderVoice;
  Ref<EventBg> m_EventBg;
  Shared<Sprite> m_specialEventSpSprite;
  int m_DirectEditDeckIndex = 0;
  Shared<EventMasterDTO> m_eventMaster;
  /// The player is on the way out: a second back or long press does nothing.
  bool m_isLeaving = false;
};

}  // namespace tunora
