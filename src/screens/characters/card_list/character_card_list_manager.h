#pragma once

#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CardDTO;
class CharacterDTO;
class SceneCardThumbnail;

/// A slot for each card of one character: the player's card, or a place for one not yet owned.
class CharacterCardListManager : public UIBasePage {
  COMPONENT(CharacterCardListManager, UIBasePage);

 public:
  static constexpr ViewEvent<Shared<CardDTO>> GOTO_CARD_DETAIL{"gotoCardDetail"};

  /// `cards` are the player's cards of the character, in the login record's order.
  void SetData(const std::vector<Shared<CardDTO>>& cards, const Shared<CharacterDTO>& character);
  /// Redraws the thumbnail of that card's master from the card as it is now.
  void UpdateCard(const Shared<CardDTO>& card);
  void InPage() { m_Slide->onRightIn(); }
  void OutPage() { m_Slide->onRightOut(); }
  const std::vector<Ref<SceneCardThumbnail>>& Thumbnails() const { return m_icons; }

 private:
  void OnEnable() override;

  Ref<GameObject> m_ScrollView;
  Ref<Slide> m_Slide;
  Ref<Text> m_CharacterName;
  Ref<Text> m_CardNUmber;
  bool m_startflag = false;
  std::vector<Ref<SceneCardThumbnail>> m_icons;
};

}  // namespace tunora
