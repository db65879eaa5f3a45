#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CardDTO;
class ChibiCharaManager;
class OrderFormationPage;
class OrderIconManager;
class OrderSelectCardPage;
class OrderVoice;

namespace OrderFormationEvent {
struct ChibiCharaParam;
}  // namespace OrderFormationEvent

namespace OrderFormationPageEvent {
struct CardClickParam;
}  // namespace OrderFormationPageEvent

/// The deck editor: the formation page with the player's ten decks, and the card picker for a slot. The decks are
/// edited in the deck proxy's copy and saved whenever the player leaves the editing: back, the menu, a card's detail.
class OrderFormation : public UISceneBase {
  COMPONENT(OrderFormation, UISceneBase);

 public:
  static constexpr char PageFolder[] = "out_game/order_formation/";
  static constexpr char FormationPagePath[] = "out_game/order_formation/order_formation_page.prefab";
  static constexpr char ChibiCharaKey[] = "ChibiChara";

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnChangeSceneByMenu(Action<> onFinish) override { RequestDeck(std::move(onFinish)); }

  void AddHandlers();
  PackPaths CollectAssetBundleNames();
  Task ChangeFormationPage();
  Task ChangeCardSelectPage();
  void OnFormationCardClick(OrderFormationPageEvent::CardClickParam param);
  void OnCardPicked(Shared<CardDTO> card);
  Task CardSelectToFormation(Shared<CardDTO> card);
  void ShowFormationHeader(Action<> onSlideIn);
  void ShowPickerHeader();
  void OnBack();
  void RequestDeck(Action<> callback);
  Task SaveDecks(Action<> callback);
  void OnCardDetail(Shared<CardDTO> card);
  void CreateChibiChara(OrderFormationEvent::ChibiCharaParam param);
  Task BuildChibiChara(OrderFormationEvent::ChibiCharaParam param);
  Task ReturnFromCardDetail(Shared<CardDTO> card);

  /// The template of the page shown.
  std::string m_pageMode;
  Shared<OrderIconManager> m_orderIconManager;
  Ref<ChibiCharaManager> m_chibiCharaManager;
  Ref<OrderFormationPage> m_orderFormation;
  Ref<OrderSelectCardPage> m_orderSelectCard;
  Ref<OrderVoice> m_orderVoice;
  Shared<Sprite> m_specialEventSpSprite;
  /// The player is on the way out: a second back or long press does nothing.
  bool m_isLeaving = false;
};

}  // namespace tunora
