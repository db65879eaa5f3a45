#pragma once

#include "presentation/chibi/chibi_chara_scene_base.h"
#include "screens/cards/formation/order_editing_scene.h"

namespace tunora {

class CardDTO;
class EventBg;
class EventMasterDTO;
class SelectSupporterPage;
class SupporterOrderPage;
class SupporterOrderSelectCardPage;

namespace SelectSupporterListItemEvent {
struct ClickParam;
}
namespace SupporterOrderPageEvent {
struct CardClickParam;
}

using SelectSupporterEditing = OrderEditingScene<ChibiCharaSceneBase, SupporterOrderPage, SupporterOrderSelectCardPage>;

/// The series' supporters: the four series decks as a list, one deck's editing page, and the card picker for a slot.
/// Edits go to the deck proxy's copy, which is saved (only when it changed) whenever the player leaves.
class SelectSupporter : public SelectSupporterEditing {
  COMPONENT(SelectSupporter, SelectSupporterEditing);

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

  void OnBack() override;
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
  Task LoadBg();
  Task ChangeTopPage(bool showDescription);
  Task ChangeOrderPage() override;
  Task ChangePickerPage() override;
  /// The header's touches are off from the start of a page's slide until its end.
  void SlideOutPage(const Ref<BasePage>& page, Action<> afterHeader);
  void OnListItemClick(SelectSupporterListItemEvent::ClickParam param);
  void OnNext();
  void PutCard(DeckProxy& decks, Shared<CardDTO> card) override;
  Task SaveDecks(Action<> action) override;
  void Leave();

  Ref<SelectSupporterPage> m_topPage;
  Ref<EventBg> m_EventBg;
  int m_DirectEditDeckIndex = 0;
  Shared<EventMasterDTO> m_eventMaster;
};

}  // namespace tunora
