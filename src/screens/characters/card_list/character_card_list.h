#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CardDTO;
class CharacterCardListManager;

/// Every card of the selected character, owned or not; an owned one opens its card's page.
class CharacterCardList : public UISceneBase {
  COMPONENT(CharacterCardList, UISceneBase);

 public:
  static constexpr char PAGE_PREFAB[] = "out_game/character_detail/character_card_list_manager.prefab";

 private:
  void SceneIn() override;
  Task Prepare() override;

  void ShowPage();
  Task ReturnFromCardDetail();
  void OnGotoCardDetail(const Shared<CardDTO>& card);
  void OnBack();

  Ref<CharacterCardListManager> m_Page;
  bool m_IsStarted = false;
};

}  // namespace tunora
