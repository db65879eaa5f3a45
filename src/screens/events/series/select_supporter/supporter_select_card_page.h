#pragma once

#include "scenes/dialog/base_dialog.h"
#include "screens/cards/picker/order_select_card_page.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

/// Asks before a card leaves another series deck, with that deck's mark where its message has a "・".
class SwapConfirmationDialog : public BaseDialog {
  COMPONENT(SwapConfirmationDialog, BaseDialog);

 public:
  static constexpr int VERTS_MAX = 4;
  static constexpr int VERTS_RITEBUTTOM_INDEX = 2;

  /// By music type: all, red, blue, green.
  void Open(int musicType);

 protected:
  void OnStart() override;

 private:
  Task PlaceMark();

  Ref<Text> m_drscription;
  Ref<Image> m_musicType;
  std::vector<Shared<Sprite>> m_musicTypeTextures;
  TaskHandle m_placing;
};

/// The card grid of the series decks: each card shows the series deck that it is in.
class SupporterOrderSelectCardList : public OrderSelectCardList {
  COMPONENT(SupporterOrderSelectCardList, OrderSelectCardList);

 public:
  /// By card id, the index of the series deck that holds it.
  void SetOrderSprite(std::map<int64_t, int> deckIndexes);
  void SetLeaderCards(std::set<int64_t> leaders) { m_LeaderCards = std::move(leaders); }

 protected:
  void AddCard(const Shared<CardDTO>& card) override;

 private:
  void ShowDeckBadge(SceneCardIcon& icon, const CardDTO& card) const;

  /// By series deck index; the first is for cards of no deck, whose badge stays hidden.
  std::vector<Shared<Sprite>> m_OrderSprites;
  /// The ids of the series decks' leaders.
  std::set<int64_t> m_LeaderCards;
  std::map<int64_t, int> m_deckIndexes;
};

/// The card picker of the supporter scene: a series deck's leader may not go into an empty slot, and a card from
/// another series deck is moved only once the player agrees.
class SupporterOrderSelectCardPage : public OrderSelectCardPage {
  COMPONENT(SupporterOrderSelectCardPage, OrderSelectCardPage);

 public:
  void Setup(Shared<OrderIconManager> iconManager, bool useLongPress, Shared<Sprite> specialEventSpSprite) override;

 protected:
  void OnCardClick(Shared<CardDTO> card) override;
  void PageReady() override;
  void SetLeaderCards() override;

 private:
  bool IsEmptyToLeaderCard(const CardDTO& card);
  bool IsConfirmReplace(const CardDTO& card);
  /// The position of the editable series deck that holds the card, or none.
  std::optional<int> GetIncludedDeck(const CardDTO& card);

  Ref<SwapConfirmationDialog> m_swapConfirmDialogPrefab;
  /// Title and message.
  std::vector<std::string> m_ImpossibleSwapMessage;
  std::map<int64_t, int> m_CardDeckIndexDic;
  Ref<SwapConfirmationDialog> m_swapConfirmDialog;
};

}  // namespace tunora
