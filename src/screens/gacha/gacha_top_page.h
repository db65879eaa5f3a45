/*
 * Declares the top page with its page dots and its loop count. The page keeps references to
 * templates and prefabs, clones dots, sliding pages and course buttons from them, and destroys the
 * old clones when it is filled again. Callers run Setup once per list of gachas, then SetupButtons
 * and SetupLeaveCount for a single gacha.
 */
#pragma once

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "scenes/paging/sliding_page.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/gacha/gacha_course_button.h"

namespace tunora {

class GachaDTO;
class GachaExplain;
class GachaTargetingCardSelectFrame;
class GachasDTO;
class UserDTO;

/// One dot of the row under the gacha pages.
class GachaPageDot : public Component {
  COMPONENT(GachaPageDot, Component);

 public:
  void Setup(bool active);
  // Switches the lit picture only. Setup also activates the dot's object, which a fresh clone
  // needs.
  void Activation(bool active) { m_onDotImage->SetEnabled(active); }

 private:
  Ref<Image> m_onDotImage;
};

/// How many loops of a step-up gacha are left.
class GachaLeaveCount : public Component {
  COMPONENT(GachaLeaveCount, Component);

 public:
  void SetLeaveCount(int max, int current);
  void Show();
  void Hide();
  void FadeIn(Action<> onComplete);
  // Ends with the alpha at 0 but input unchanged, so the caller adds Hide on completion, as
  // FadeOutLeaveCount does.
  Tween FadeOut();

 private:
  Ref<engine::CanvasGroup> Group();

  // Each format takes one number, the maximum here and the current loop in the next.
  std::string m_maxFormat;
  std::string m_currentFormat;
  Ref<Text> m_max;
  Ref<Text> m_current;
};

/// The page of the gachas on offer: one sliding page for each, and the course buttons, panel and buttons of the one
/// shown. The manager fills it.
class GachaTopPage : public UIBasePage {
  COMPONENT(GachaTopPage, UIBasePage);

 public:
  using SetupTopPageCallback = Action<int, Action<>>;

  void Setup(int startIndex, const Shared<GachasDTO>& gachas, int gachaCount, const Shared<UserDTO>& user,
             Action<const GachaDialogSetting&> showDialogFunc, SetupTopPageCallback onSetupTopPageCallback,
             Action<int> onChangePageCallback, Action<> onEndShowTopPage);
  // Needs Setup first, because each button is given the dialog callback stored there.
  void SetupButtons(const GachaDTO& gacha, const Shared<UserDTO>& user, const GachaItemIcons& itemIcons);
  void SetupLeaveCount(const GachaDTO& gacha);
  // The buttons stay visible and only stop reacting to taps.
  void DisableCourseButtons();
  void DestroyCourseButtons();
  // Appends to the existing buttons, so SetupButtons clears them first. A course whose layout has
  // no prefab is logged and skipped, which can leave fewer buttons than courses.
  void InstantiateCourseButtons(const std::vector<Shared<GachaCourseDTO>>& courses);
  /// The fades of the course buttons that are shown, each hidden at its end.
  std::vector<Tween> FadeOutButtons();
  /// Hidden at its end.
  Tween FadeOutLeaveCount();
  void SetActiveGachaInfoButton(bool active) { m_gachaInfoButton->SetActive(active); }
  void SetActiveEventShopButton(bool active) { m_eventShopButton->SetActive(active); }
  void SetActiveItemListButton(bool active) { m_itemListButton->SetActive(active); }
  void SetActiveCardInfoButton(const GachaDTO& gacha);
  void ChangePageDots(int next);
  void UpdateCurrentPageDots(int currentPage);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetTitleSprite(const Shared<Sprite>& sprite);
  void SetBGSprite(const Shared<Sprite>& sprite);
  // The method has the same name as its return type and hides it inside the class, so the type
  // needs its namespace.
  Ref<tunora::GachaExplain> GachaExplain() const { return m_gachaExplain; }
  // Null where the page has no targeting frame, since the field is optional.
  Ref<GachaTargetingCardSelectFrame> TargetingFrame() const { return m_targetingCardSelectFrame; }
  void StartAnimationCallback();
  // Null before Setup, and replaced by each further Setup, so a kept reference goes stale.
  Ref<tunora::SlidingPage> SlidingPage() const { return m_slidingPage; }
  // Refers to the live list, which changes whenever the buttons are destroyed or created.
  const std::vector<Ref<GachaCourseButtonBase>>& CourseButtons() const { return m_selectCourseButtons; }

 protected:
  void OnApplicationPause(bool isPaused) override;

 private:
  void CreatePageDots(int pages);
  void CreateSlidingPage(const GachasDTO& gachas, int startIndex);

  Ref<Transform> m_slidingPageParent;
  Ref<tunora::SlidingPage> m_slidingPagePrefab;
  Ref<tunora::SlidingPage> m_slidingPage;
  Ref<GachaContent> m_contentTemplate;
  Ref<BaseView> m_termPickUpContentTemplate;
  Ref<Image> m_logoImage;
  Ref<Image> m_bgImage;
  // An optional row assigned with the page's fields, separate from the cloned m_pageDots.
  std::vector<Ref<Image>> m_currentPageDots;
  Ref<Transform> m_courseButtonParent;
  // Indexed by a course's ButtonPrefabType, so the order of the entries matters.
  std::vector<Ref<GachaCourseButtonBase>> m_courseButtonPrefabs;
  Ref<tunora::GachaExplain> m_gachaExplain;
  Ref<GachaTargetingCardSelectFrame> m_targetingCardSelectFrame;
  Ref<Button> m_gachaInfoButton;
  Ref<Button> m_cardInfoButton;
  std::vector<Ref<GameObject>> m_cardInfoButtonTypes;
  Ref<Button> m_eventShopButton;
  Ref<Button> m_itemListButton;
  Ref<GachaPageDot> m_dotTemplate;
  std::vector<Ref<GachaPageDot>> m_pageDots;
  Ref<GameObject> m_arrowsParent;
  Ref<GachaLeaveCount> m_DefaultLeaveCount;
  Ref<GachaLeaveCount> m_TargetingLeaveCount;
  // Points to one of the two counts above and owns no object of its own.
  Ref<GachaLeaveCount> m_leaveCount;
  Ref<LayoutGroup> m_courseButtonLayout;
  Action<const GachaDialogSetting&> m_showDialogFunc;
  Action<int> m_onChangePageCallback;
  std::vector<Ref<GachaCourseButtonBase>> m_selectCourseButtons;
};

}  // namespace tunora
