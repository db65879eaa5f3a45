/*
 * Declares the entry for one drawn card, which Setup fills and shows and which keeps its record
 * for later taps and for ResultCard. The static CheckState turns three plain values into the state
 * that drives the entry's look.
 */
#pragma once

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/view/base_view.h"
#include "screens/gacha/gacha_event.h"

namespace tunora {

class GachaResultCardDTO;
class UIIconBuilder;

using GachaItemState = GachaEnums::GachaItemState;

/// One drawn card in the result list: its icon, its mark and its tag line. A tap opens the card.
class GachaResultListContent : public BaseView {
  COMPONENT(GachaResultListContent, BaseView);

 public:
  void Setup(const Shared<GachaResultCardDTO>& dto, const Ref<UIIconBuilder>& builder,
             const Shared<IAssetsBindable>& binder, Action<Shared<GachaResultCardDTO>> onClick);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  // Needs no entry, so the state of a card can be worked out before or without building its view.
  static GachaItemState CheckState(int isFirstCharacter, bool isNew, int changePoint);
  const Shared<GachaResultCardDTO>& ResultCard() const { return m_resultCardDTO; }

 private:
  void ShowTag(bool isShown, const std::string& text);

  // The copy made from m_newBadgePrefab under m_newBadgeParent during Setup; it is null until
  // then.
  Ref<GameObject> m_newBadgeGO;
  Ref<GameObject> m_newBadgePrefab;
  Ref<GameObject> m_newBadgeParent;
  Ref<engine::Image> m_alreadyGetImage;
  Ref<engine::Text> m_alreadyGetText;
  Ref<engine::Image> m_proteinImage;
  Ref<engine::CanvasGroup> m_tagCanvasGroup;
  Ref<engine::Text> m_tagText;
  Ref<engine::Button> m_goCharacterDetailButton;
  Ref<GameObject> m_reflectionSSR;
  Ref<GameObject> m_reflectionSR;
  Ref<GameObject> m_buildIconParent;
  // Set at the start of Setup and read again at each tap, so it must stay in step with what the
  // entry shows.
  Shared<GachaResultCardDTO> m_resultCardDTO;
};

}  // namespace tunora
