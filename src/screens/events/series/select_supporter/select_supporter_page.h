#pragma once

#include "scenes/icons/scene_card_icon.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace tunora {

class EffectValuesHeader;
class DeckDTO;
class Slide;

namespace SelectSupporterListItemEvent {
struct ClickParam {
  /// The series deck's index, 1 to 4.
  int deckIndex = 0;
};
/// Carries a ClickParam: the scene opens that deck's order page.
inline constexpr ViewEvent<SelectSupporterListItemEvent::ClickParam> EVENT_SUPPORTERLISTITEM_CLICK{
    "EVENT_SUPPORTERLISTITEM_CLICK"};
}  // namespace SelectSupporterListItemEvent

/// One series deck as a row of the supporter list: its five cards, its feel type and its total.
class SelectSupporterListItem : public BaseView {
  COMPONENT(SelectSupporterListItem, BaseView);

 public:
  struct CardIconInfo {
    int index = 0;
    Ref<SceneCardIcon> sceneCardIcon;
  };

  /// The icons appear one slot in each frame.
  void SetDeck(Shared<DeckDTO> deck, int64_t serverTime, const Ref<UIIconBuilder>& iconBuilder,
               Shared<Sprite> specialEventSpSprite);
  void OnClick();
  void ClearCards();

 private:
  Task CreateCards(int64_t serverTime, Ref<UIIconBuilder> iconBuilder);
  void SetCardIcon(int slot, const Shared<CardDTO>& card, int64_t serverTime, const Ref<UIIconBuilder>& builder);
  void AttachObjects(const std::vector<Shared<CardDTO>>& cards);
  void DetachObjects();

  std::vector<Ref<GameObject>> m_IconParents;
  /// By feel type less one: red, blue, green, all.
  std::vector<Shared<Sprite>> m_FrameSprites;
  Ref<Image> m_FrameImage;
  std::vector<Shared<Sprite>> m_TypeSprites;
  Ref<Image> m_OderTypeImage;
  Ref<Text> m_TotalText;
  Ref<GameObject> m_cardArrowPrefab;
  Shared<Sprite> m_SpecialEventSpSprite;
  Shared<DeckDTO> m_Deck;
  std::map<int64_t, CardIconInfo> m_cardIconDic;
  std::array<Ref<GameObject>, 5> m_cardArrows;
  TaskHandle m_cardTask;
};

/// The first page of the supporter scene: the four series decks as rows, the bonus band, and the recommendation,
/// decide and next buttons. A first visit shows its own buttons and fills the decks when any lacks a leader.
class SelectSupporterPage : public UIBasePage {
  COMPONENT(SelectSupporterPage, UIBasePage);

 public:
  static constexpr ViewEvent<> EVENT_SELECTSUPPORTERPAGE_DECIDE{"EVENT_SELECTSUPPORTERPAGE_DECIDE"};
  static constexpr ViewEvent<> EVENT_SELECTSUPPORTERPAGE_NEXT{"EVENT_SELECTSUPPORTERPAGE_NEXT"};

  void Setup(bool isFirstVisit, bool showDescription, Shared<Sprite> specialEventSpSprite);
  Task SetupSync();
  void CreateListItems();
  /// Deals the player's cards to the four decks; nothing is sent until the scene saves.
  void RecommendDecks();

  void OnRecommendButton();
  void OnDecideButton();
  void OnNextButton();
  void SlideIn(Action<> callback = {});
  void SlideOut(Action<> callback = {});

 private:
  Ref<Slide> m_slide;
  Ref<GameObject> m_Content;
  Ref<SelectSupporterListItem> m_SupporterListItemPrefab;
  Ref<EffectValuesHeader> m_EffectValuesHeaderPrefab;
  Ref<GameObject> m_EffectValuesHeaderParent;
  Ref<GameObject> m_ButtonGroup;
  Ref<GameObject> m_FirstButtonGroup;
  Ref<Animator> m_descriptionLine;
  std::string m_RecommendMessage;
  std::vector<Ref<SelectSupporterListItem>> m_ListItems;
  Shared<Sprite> m_SpecialEventSpSprite;
};

}  // namespace tunora
