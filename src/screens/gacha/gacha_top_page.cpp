/*
 * Builds the gacha top page and refills it for the gacha on show. Setup has to come first: it
 * stores the callbacks and the current leave count that later calls use, and creates the dots and
 * sliding pages. A slide is reported to the stored page-change callback as an index within the
 * list of gachas. SetupButtons then replaces the course buttons, and SetupLeaveCount shows the
 * loop count where one applies. The fade-outs are returned as tweens that put their objects away
 * on completion.
 */
#include "screens/gacha/gacha_top_page.h"

#include "screens/gacha/gacha_targeting.h"
#include "screens/gacha/gacha_term_pick_up_content.h"

#include "engine/animation/tweens.h"
#include "engine/format/format.h"
#include "foundation/logging/debug.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "records/gacha/gacha_kinds.h"
#include "screens/gacha/gacha_event.h"
#include "screens/gacha/gacha_explain.h"
#include "screens/gacha/gacha_widgets.h"

namespace tunora {

DESCRIBE(GachaPageDot) { REQUIRED_FIELDS(m_onDotImage); }

void GachaPageDot::Setup(bool active) {
  m_onDotImage->SetEnabled(active);
  // The dots are cloned from a template that is switched off, so each has to be switched on here.
  if (!IsActiveSelf()) SetActive(true);
}

DESCRIBE(GachaLeaveCount) { REQUIRED_FIELDS(m_maxFormat, m_currentFormat, m_max, m_current); }

Ref<engine::CanvasGroup> GachaLeaveCount::Group() { return GetComponent<engine::CanvasGroup>(); }

void GachaLeaveCount::SetLeaveCount(int max, int current) {
  m_max->SetText(Format(m_maxFormat, max));
  m_current->SetText(Format(m_currentFormat, current));
}

void GachaLeaveCount::Show() {
  // A fade that is still running would go on writing the alpha and undo the value set below.
  Tweens::KillAll(Group());
  Group()->SetAlpha(1);
  Group()->SetInteractable(true);
  Group()->SetBlocksRaycasts(true);
}

void GachaLeaveCount::Hide() {
  Tweens::KillAll(Group());
  // The object stays active and is only made transparent, so input has to be switched off as well
  // or it would still catch taps.
  Group()->SetAlpha(0);
  Group()->SetInteractable(false);
  Group()->SetBlocksRaycasts(false);
}

void GachaLeaveCount::FadeIn(Action<> onComplete) {
  // The fade changes the alpha alone. Interaction comes back only if the completion callback calls
  // Show, as SetupLeaveCount arranges.
  Tweens::KillAll(Group());
  Tweens::Fade(Group(), 1, GachaGlobalSetting::TOP_UI_FADEIN_SPEED).OnComplete(std::move(onComplete));
}

Tween GachaLeaveCount::FadeOut() {
  Tweens::KillAll(Group());
  return Tweens::Fade(Group(), 0, GachaGlobalSetting::TOP_UI_FADEOUT_SPEED);
}

DESCRIBE(GachaTopPage) {
  REQUIRED_FIELDS(m_slidingPageParent, m_slidingPagePrefab, m_contentTemplate, m_logoImage, m_bgImage,
                  m_courseButtonParent, m_courseButtonPrefabs, m_gachaExplain, m_gachaInfoButton, m_cardInfoButton,
                  m_cardInfoButtonTypes, m_eventShopButton, m_itemListButton, m_dotTemplate, m_arrowsParent,
                  m_DefaultLeaveCount, m_TargetingLeaveCount, m_courseButtonLayout);
  FIELDS(m_termPickUpContentTemplate, m_currentPageDots, m_targetingCardSelectFrame);
}

void GachaTopPage::Setup(int startIndex, const Shared<GachasDTO>& gachas, int gachaCount,
                         const Shared<UserDTO>& /*user*/, Action<const GachaDialogSetting&> showDialogFunc,
                         SetupTopPageCallback onSetupTopPageCallback, Action<int> onChangePageCallback,
                         Action<> onEndShowTopPage) {
  // This callback ends the hold on the loading view. It is called from the end callback that is
  // handed to onSetupTopPageCallback.
  const Action<> loaded = HoldLoadingView().AsCallback();
  // A current count is set even for gachas without a loop limit, so FadeOutLeaveCount has an
  // object to work on.
  m_leaveCount = m_DefaultLeaveCount;
  m_DefaultLeaveCount->Hide();
  m_TargetingLeaveCount->Hide();
  CreatePageDots(gachaCount);
  m_showDialogFunc = std::move(showDialogFunc);
  m_onChangePageCallback = std::move(onChangePageCallback);

  const std::pair<Ref<Button>, ViewEvent<>> buttons[] = {{m_cardInfoButton, GachaEvent::ShowCardInfo},
                                                         {m_gachaInfoButton, GachaEvent::ShowGachaInfo},
                                                         {m_eventShopButton, GachaEvent::CallEventShop},
                                                         {m_itemListButton, GachaEvent::ShowItemListDialog}};
  for (const auto& [button, event] : buttons) {
    // Setup can run again on the same page. Without the removal, one tap would then send its event
    // once for each run.
    button->OnClick().RemoveAll();
    button->OnClick().Add(this, [this, event] { DispatchViewEvent(event); });
  }

  m_gachaExplain->SetAlpha(0);
  DestroyCourseButtons();
  Show();
  CreateSlidingPage(*gachas, startIndex);
  // This comes last, so the receiver finds the dots and the sliding page already built.
  if (onSetupTopPageCallback) {
    onSetupTopPageCallback(startIndex, Bind(this, [loaded, onEnd = std::move(onEndShowTopPage)] {
                             loaded();
                             if (onEnd) onEnd();
                           }));
  }
}

void GachaTopPage::CreatePageDots(int pages) {
  const auto parent = m_dotTemplate->Owner().Parent();
  for (const auto& child : parent->Children()) {
    // The template sits among the dots made from it, so the sweep has to spare it for the next
    // cloning.
    if (child != m_dotTemplate->GetObject()) child->Destroy();
  }
  m_pageDots.clear();
  m_dotTemplate->SetActive(false);
  for (int i = 0; i < pages; ++i) {
    const auto dot = Clone(m_dotTemplate, parent);
    dot->Owner().SetName(Format("PageDot ({0} of {1})", i + 1, pages));
    dot->Setup(false);
    m_pageDots.push_back(dot);
  }
  // The first dot is lit until ChangePageDots moves the light.
  if (!m_pageDots.empty()) m_pageDots.front()->Setup(true);
}

void GachaTopPage::CreateSlidingPage(const GachasDTO& gachas, int startIndex) {
  if (m_slidingPage) m_slidingPage->Owner().Destroy();
  m_slidingPage = Clone(m_slidingPagePrefab, m_slidingPageParent->GetObject());
  m_slidingPage->SetActive(true);

  const auto& list = gachas.Gachas();
  SlidingPage::Pages pages;
  for (const auto& gacha : list) {
    // The term template is an optional field. Without it, a term pick-up gacha gets the ordinary
    // content page.
    const bool isTerm = gacha->IsTermPickUp() && m_termPickUpContentTemplate;
    const Ref<GameObject> source = isTerm ? m_termPickUpContentTemplate->GetObject() : m_contentTemplate->GetObject();
    // These clones serve only as models for the sliding page. The content is set up on the sliding
    // page's own elements, and the models are destroyed afterwards.
    const auto page = source->Clone(GetObject());
    page->SetActive(true);
    pages.push_back(page);
  }
  const int count = static_cast<int>(list.size());
  m_slidingPage->SetLayoutPatternA(pages, true, startIndex,
                                   Bind(this,
                                        [this, count](int index) {
                                          // The index can lie outside the list in either direction
                                          // and is wrapped into it. With 5 gachas, -1 becomes 4
                                          // and 7 becomes 2. An empty list gives 0, which avoids a
                                          // division by zero.
                                          const int page = count == 0 ? 0 : (index % count + count) % count;
                                          if (m_onChangePageCallback) m_onChangePageCallback(page);
                                          PlaySe(SE::COM_SLIDE);
                                        }),
                                   m_arrowsParent);
  const auto& elements = m_slidingPage->PageElements();
  // Elements and gachas are matched by position, and the loop stops at the shorter of the two.
  for (size_t i = 0; i < elements.size() && i < list.size(); ++i) {
    if (const auto content = elements[i]->GetComponent<GachaContent>()) {
      content->StartSetup(list[i]->gacha()->CharaTextureName());
    } else if (const auto term = elements[i]->GetComponent<GachaTermPickUpContent>()) {
      term->Setup(list[i], IconBuilder(), AssetsBinder());
    }
  }
  for (const auto& page : pages) page->Destroy();
  m_slidingPage->Show();
}

void GachaTopPage::DestroyCourseButtons() {
  // The member list is emptied before the first button is destroyed, so it never holds a button
  // that is on its way out.
  for (const auto& button : std::exchange(m_selectCourseButtons, {})) {
    if (button) button->Owner().Destroy();
  }
}

void GachaTopPage::DisableCourseButtons() {
  for (const auto& button : m_selectCourseButtons) {
    if (button && button->ButtonComponent()) button->ButtonComponent()->SetInteractable(false);
  }
}

void GachaTopPage::InstantiateCourseButtons(const std::vector<Shared<GachaCourseDTO>>& courses) {
  for (const auto& course : courses) {
    // As an unsigned number a negative type becomes very large, so the single test below rejects
    // it too.
    const auto type = static_cast<size_t>(course->ButtonPrefabType());
    if (type >= m_courseButtonPrefabs.size()) {
      Debug::LogError(Format("A gacha course asks for button layout {0}, which the top page lacks", type));
      continue;
    }
    const auto button = Clone(m_courseButtonPrefabs[type], m_courseButtonParent->GetObject());
    button->GetTransform().SetLocalScale(1);
    button->GetTransform().SetLocalPosition(Vec3(0));
    button->Owner().SetName(Format("Course{0}", course->CourseIndex()));
    button->SetActive(true);
    m_selectCourseButtons.push_back(button);
  }
}

void GachaTopPage::SetupButtons(const GachaDTO& gacha, const Shared<UserDTO>& user, const GachaItemIcons& itemIcons) {
  DestroyCourseButtons();
  // The filter repeats the test in InstantiateCourseButtons, so that button i belongs to shown[i].
  // With three prefabs and courses of types 0, 9 and 1, both lists hold the first and third
  // course. Indexing the unfiltered courses would give the second button the wrong course.
  std::vector<Shared<GachaCourseDTO>> shown;
  for (const auto& course : gacha.courses()) {
    if (static_cast<size_t>(course->ButtonPrefabType()) < m_courseButtonPrefabs.size()) shown.push_back(course);
  }
  InstantiateCourseButtons(gacha.courses());
  for (size_t i = 0; i < m_selectCourseButtons.size() && i < shown.size(); ++i) {
    const auto& button = m_selectCourseButtons[i];
    button->Reset();
    const GachaDialogSetting setting(Owner().Parent(), shown[i], gacha.StepUp());
    button->Setup(setting, user, itemIcons);
    button->SetCallback(m_showDialogFunc);
    button->Show();
  }
  m_courseButtonLayout->SetChildAlignment(gacha.IsTargeting() ? TextAnchor::MiddleRight : TextAnchor::MiddleCenter);
}

void GachaTopPage::SetupLeaveCount(const GachaDTO& gacha) {
  // A gacha that is not a step-up with a limited loop leaves the count as it is.
  if (!gacha.IsStepUp() || !gacha.StepUp() || !gacha.StepUp()->IsLimitedLoop()) return;
  m_leaveCount = gacha.IsTargeting() ? m_TargetingLeaveCount : m_DefaultLeaveCount;
  // The completed loops are turned into the number of the current one: a LoopCount of 0 is shown
  // as 1.
  m_leaveCount->SetLeaveCount(gacha.StepUp()->MaxLoopCount(), gacha.StepUp()->LoopCount() + 1);
  m_leaveCount->FadeIn(Bind(this, [this] { m_leaveCount->Show(); }));
}

std::vector<Tween> GachaTopPage::FadeOutButtons() {
  std::vector<Tween> fades;
  for (const auto& button : m_selectCourseButtons) {
    if (!button || !button->IsActiveSelf()) continue;
    // The buttons may be destroyed while they fade, for instance by SetupButtons, so the callback
    // tests its reference before using it.
    fades.push_back(button->FadeOut().OnComplete([button] {
      if (!button) return;
      button->Hide();
      button->Disable();
    }));
  }
  return fades;
}

Tween GachaTopPage::FadeOutLeaveCount() {
  // m_leaveCount is null until Setup has run, so this must not be called earlier.
  return m_leaveCount->FadeOut().OnComplete(Bind(this, [this] { m_leaveCount->Hide(); }));
}

void GachaTopPage::SetActiveCardInfoButton(const GachaDTO& gacha) {
  const bool isShown = gacha.gacha()->IsViewCardInfoButton();
  // Entry 0 is the look for ordinary gachas and entry 1 the one for term pick-ups. With fewer than
  // two entries, only the button itself is switched.
  if (isShown && m_cardInfoButtonTypes.size() >= 2) {
    m_cardInfoButtonTypes[0]->SetActive(!gacha.IsTermPickUp());
    m_cardInfoButtonTypes[1]->SetActive(gacha.IsTermPickUp());
  }
  m_cardInfoButton->SetActive(isShown);
}

void GachaTopPage::ChangePageDots(int next) {
  // A number outside the row puts out all the dots.
  for (size_t i = 0; i < m_pageDots.size(); ++i) m_pageDots[i]->Activation(static_cast<int>(i) == next);
}

void GachaTopPage::UpdateCurrentPageDots(int currentPage) {
  // This row is recoloured rather than switched: black for the current page, white for the others.
  for (size_t i = 0; i < m_currentPageDots.size(); ++i)
    m_currentPageDots[i]->SetColor(static_cast<int>(i) == currentPage ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
}

void GachaTopPage::SetTitleSprite(const Shared<Sprite>& sprite) {
  // A missing picture leaves the former one in place.
  if (sprite) m_logoImage->SetSprite(sprite);
}

void GachaTopPage::SetBGSprite(const Shared<Sprite>& sprite) {
  if (sprite) m_bgImage->SetSprite(sprite);
}

void GachaTopPage::StartAnimationCallback() {
  if (m_leaveCount) m_leaveCount->Hide();
}

void GachaTopPage::OnApplicationPause(bool isPaused) {
  // The application can resume before Setup has made a sliding page, hence the test.
  if (!isPaused && m_slidingPage) m_slidingPage->ReturnSlide();
}

}  // namespace tunora
