#pragma once

#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/info/skill_name_scroll.h"

namespace engine {
class RawImage;
class Slider;
}  // namespace engine

namespace tunora {

class AnimatorAction;
class CardDTO;
class CardMasterDTO;
class ChibiCharaBase;
class ChibiCharaManager;
class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class PopUp;

/// A card shown by its master over another screen, owned or not: the picture, the skills, the values (the player's
/// own, or those of level 1), what its training gives, and its chibi figure in the card's outfit. The caller clones
/// the dialog under its own object and opens it; the dialog destroys itself when closed.
class CardDetailDialog : public UIBasePage {
  COMPONENT(CardDetailDialog, UIBasePage);

 public:
  /// The name under which the figure's packs are kept by the page.
  static constexpr char ChibiCharaKey[] = "EventSubPageChibiChara";

  struct ChibiCharaParam {
    Shared<ChibiCharaMasterDTO> chibi;
    Shared<CostumeDetailMasterDTO> costume;
    Action<Ref<ChibiCharaBase>> finish;
  };

  void Open(Shared<CardMasterDTO> cardMaster);
  void Show();
  void Hide();
  void AddChibiCharacter(Ref<ChibiCharaBase> figure);
  void DeleteChibiCharacter() { AddChibiCharacter(nullptr); }

  // Bound in the layout.
  void OnCloseButton();
  void OnCardFullButton();
  void OnCardFullBack();

  /// The chibi costume that the dialog dresses the figure in: the training's, else the character's first unlocked
  /// one; none when the character has neither.
  static Shared<CostumeMasterDTO> ChibiCostumeOf(const CardMasterDTO& cardMaster, IMasterFinder& finder);

 private:
  void OnUpdate() override;
  Task Initialize();
  void Fill();
  void ShowLevel();
  void ShowTrainingMarks();
  Task AllowPlayerSkillScroll();
  Task CreateChibiChara();

  Ref<PopUp> m_popUp;
  Ref<PopUp> m_fullCanvas;
  Ref<GameObject> m_cardObj;
  Ref<RawImage> m_cardFullTex;
  Ref<Text> m_status;
  std::vector<Ref<GameObject>> m_elements;
  Ref<Text> m_cardName;
  std::vector<Ref<Text>> m_playerSkill;
  std::vector<Ref<Text>> m_supporterSkill;
  Ref<Text> m_ability;
  Ref<Transform> m_playerSkillMask;
  Ref<AnimatorAction> m_playrtSkillAnimation;
  int m_playrtSkillWaitTime = 0;
  Ref<Text> m_level;
  Ref<Text> m_levelNextExp;
  Ref<Slider> m_expBar;
  Ref<GameObject> m_expMaxIcon;
  Ref<Text> m_spilit, m_aura, m_passion, m_tension, m_luck;
  Ref<GameObject> m_story, m_voice, m_charaCostume, m_chibiCostume;
  Ref<GameObject> m_chibi;
  Ref<GameObject> m_chibiParent;
  Ref<ChibiCharaManager> m_chibiCharaManager;
  Ref<ChibiCharaBase> m_chibiCharaBase;
  Shared<CardMasterDTO> m_cardMaster;
  Shared<CardDTO> m_targetCard;
  Shared<CostumeMasterDTO> m_costumeMaster;
  SkillNameScroll m_skillNameScroll;
};

}  // namespace tunora
