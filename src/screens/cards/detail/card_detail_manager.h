/*
 * Declares the page for one owned card and the panels that change it. The skill and professional
 * point panels find this page as a parent component, so they must sit below it in the object tree.
 * After a successful request they hand the new card back through SetUpdateCard, while their own
 * pop-ups close by themselves. The picture, story and training buttons are separate entry points,
 * and the tutorial accessors expose objects and progress flags to code that leads a player through
 * the page.
 */
#pragma once

#include "engine/core/signal.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/info/skill_name_scroll.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class AnimatorAction;
class CardDTO;
class CardStoryDTO;
class CardDetailLevelUp;
class CardDetailProfesslonalLvUp;
class CardDetailSkillLvUp;
class PopUp;
class SceneCardIcon;
class SkillMasterDTO;
class Slide;

/// One owned card in full: pictures, values, skills and story, with the ways to level it up and to train it.
class CardDetailManager : public UIBasePage {
  COMPONENT(CardDetailManager, UIBasePage);

 public:
  // Carries no payload, so a listener has to learn the card by other means, whereas both story
  // events pass the story itself.
  static constexpr ViewEvent<> GoTrainingEvent{"goTraining"};
  static constexpr ViewEvent<Shared<CardStoryDTO>> FirstStoryEvent{"gotoCardFirstStory"};
  static constexpr ViewEvent<Shared<CardStoryDTO>> LatterStoryEvent{"gotoCardLatterStory"};

  /// Shows the card proxy's selected card.
  void SetData();
  /// `lvupcolor` marks what has just risen.
  void SetUpdateCard(const Shared<CardDTO>& card, bool lvupcolor);
  // The skill panel calls this straight after SetUpdateCard, with the SkillMaster of that same
  // card.
  void SetUpdateSkill(const Shared<SkillMasterDTO>& skill);
  void SetAwakeButton();
  /// Plays the level-up effect, and then shows the card's new values.
  void LevelUpEffect(const Shared<CardDTO>& card);
  void StartPage();
  // `done` defaults to an empty Action, so a caller with nothing to run afterwards can leave it
  // out.
  void ReturnScene(Action<> done = {});
  /// The level-up pop-up's openings.
  Signal<>& LevelUpOpened();
  /// The lesson's own level-up, made by the tutorial request.
  void TutorialLevelUp(const Shared<CardDTO>& card);

  void onCardBigButton();
  void onCardSmallButton();
  // Both awakening buttons start the same coroutine. Only the flag tells them apart: false here,
  // true in onAwakeAfter.
  void onAwakeBefore() { StartTask(ChangeIllust(false)); }
  void onAwakeAfter() { StartTask(ChangeIllust(true)); }
  void onLevelUp();
  void onSpecialTrainingLoad();
  void onCardFirstStory();
  void onCardLatterStory();
  void onSkillUp() {}
  void onProficiencUp() {}

  Ref<GameObject> TutorialLevelUpObj() const { return m_TutorialLevelUpObj; }
  Ref<GameObject> TutorialLevelUpPlusObj() const;
  Ref<GameObject> TutorialLevelUpButtonObj() const;
  Ref<GameObject> TutorialTrainingObj() const { return m_TutorialTrainingObj; }
  bool TutorialLevelUpPlusEnd() const;
  // Reports the flag as it stands at the moment of the call, without waiting, so a caller that
  // needs the end of the animation has to ask again.
  bool TutorialLevelUpAnimEnd() const { return m_TutorialLevelUpAnimEnd; }
  Ref<CardDetailLevelUp> LevelUpPanel() const { return m_CardDetailLevelUp; }
  Ref<CardDetailSkillLvUp> SkillLvUpPanel() const { return m_CardDetailSkillLvUp; }
  Ref<CardDetailProfesslonalLvUp> ProfesslonalLvUpPanel() const { return m_CardDetailProfesslonalLvUp; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  Task ChangeIllust(bool isAwakeIllust);
  // Takes the pointer by value, unlike LevelUpEffect: the coroutine keeps its own share of the
  // card across suspensions, when a reference to the caller's pointer might no longer hold.
  Task RunLevelUpEffect(Shared<CardDTO> card);
  Task AllowSkillScroll();
  void ShowPicture(bool isAwake);
  void ShowStory();

  Ref<Slide> m_Slide;
  Ref<PopUp> m_FullCanvas;
  Ref<CardDetailLevelUp> m_CardDetailLevelUp;
  Ref<CardDetailProfesslonalLvUp> m_CardDetailProfesslonalLvUp;
  Ref<CardDetailSkillLvUp> m_CardDetailSkillLvUp;
  Ref<GameObject> m_CardObj;
  Ref<RawImage> m_CardFullTex;
  /// The same picture, on the page.
  Ref<RawImage> m_CardPictureTex;
  std::vector<Ref<GameObject>> m_TypeTex;
  Ref<Text> m_CradName;
  Ref<Text> m_LevelLabel, m_LevelNextLabel, m_SplitLabel, m_AuraLabel, m_PassionLabel, m_ProficiencyLabel, m_LimitLabel,
      m_ReleaseLabel, m_TensionLabel, m_RankLabel;
  Ref<Image> m_Expbar, m_Proficiencybar;
  Ref<GameObject> m_expMaxIcon, m_proficiencyMaxIcon;
  Ref<Text> m_Ability;
  /// Name and description.
  std::vector<Ref<Text>> m_PlayerSkill;
  /// Name, level and description.
  std::vector<Ref<Text>> m_SupporterSkill;
  Ref<GameObject> m_awakeButtonRoot, m_AwakeDisableButton, m_AwakeBeforeButton, m_AwakeAfterButton;
  Ref<GameObject> m_CardStoryObj, m_CardFirstDisabledMask, m_CardFirstNew, m_CardLatterDisabledMask, m_CardLatterNew;
  Ref<AnimatorAction> m_LvUpAnimator;
  Ref<Text> m_LvUpNumberAfter, m_SplitNumberAfter, m_AuraNumberAfter, m_PassionNumberAfter;
  Ref<GameObject> m_TutorialLevelUpObj, m_TutorialTrainingObj;
  Ref<Transform> m_PlayerSkillMask;
  Ref<AnimatorAction> m_PlayrtSkillAnimation;
  int m_PlayrtSkillWaitTime = 1500;

  bool m_startflag = false;
  Shared<Texture> m_BeforeAwakeFullTexture, m_AfterAwakeFullTexture;
  Ref<SceneCardIcon> m_NormalMTexture, m_AwakeMTexture;
  Shared<CardDTO> m_CardDTO;
  bool m_TutorialLevelUpAnimEnd = false;
  // Held by value, unlike the Ref members around it, so its full header must be included above; a
  // forward declaration would not do.
  SkillNameScroll m_skillNameScroll;
  bool m_isChangingIllust = false;
};

}  // namespace tunora
