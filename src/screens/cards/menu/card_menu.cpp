/*
 * Prepares the card menu page behind the loading view, slides it in, and opens another scene when
 * the page reports a button. Prepare must have set the page before SceneIn, which uses it
 * unchecked. The first SceneIn also registers the button events and keeps the slide's answer, on
 * which the tutorial waits before it points at the page.
 */
#include "screens/cards/menu/card_menu.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/cards/menu/card_menu_manager.h"

namespace tunora {
DESCRIBE(CardMenu) {}

Task CardMenu::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await RequestPreload();
  BgImage()->CreateCardMenu(AssetsBinder()->LoadAsset<Prefab>(UIBackImage::CardMenuBgPrefabName));
  m_Page = co_await RequestChangePage<CardMenuManager>(PrefabName, false);
}

void CardMenu::SceneIn() {
  Super::SceneIn();
  // These are the three scenes that Enter opens. The page slid out on the way to them, so it has
  // to be started again on the way back.
  const SceneName previous = PrevSceneName();
  const bool isBack = previous == SceneName::CardList || previous == SceneName::OrderFormation ||
                      previous == SceneName::SituationCardList;
  // Back from any other scene, the page stays as it was left.
  if (m_isStarted && !isBack) return;
  ShowBg();
  BgImage()->CreateCardMenu(AssetsBinder()->LoadAsset<Prefab>(UIBackImage::CardMenuBgPrefabName));
  Header()->SetLayoutPatternA(LocalizationManager::GetText("card_menu/header"), true, Bind(this, &CardMenu::OnBack),
                              [] {});
  UpdateHeader();
  BgImage()->CardMenuBgIn();
  const Answer<> slideIn = m_Page->StartPage();
  // A second registration would make one press call the scene twice, so a return from one of those
  // scenes stops here.
  if (m_isStarted) return;
  m_isStarted = true;
  m_firstSlideIn = slideIn;
  AddViewEventHandler(CardMenuManager::GoCardListEvent, [this](Ref<CardMenuManager>) { Enter(SceneName::CardList); });
  AddViewEventHandler(CardMenuManager::GoOrderFormationEvent,
                      [this](Ref<CardMenuManager>) { Enter(SceneName::OrderFormation); });
  AddViewEventHandler(CardMenuManager::GoSituationCardEvent,
                      [this](Ref<CardMenuManager>) { Enter(SceneName::SituationCardList); });
}

void CardMenu::Enter(SceneName scene) { CallScene(scene, true); }

void CardMenu::OnBack() { FadeOutAndGoBack(true); }

Task CardMenu::PlayTutorialSequence() {
  if (TutorialStatus() != TutorialStatuses::TrainingPointObtaining) co_return;
  const auto guide = TutorialGuide();
  guide->Show();
  co_await Seconds{TutorialGuide::PAUSE_SECONDS};
  // If SceneIn has not stored a slide, or the slide's answer is a failure, the sequence waits here
  // and the indicator is not requested.
  if (!m_firstSlideIn || !co_await *m_firstSlideIn) co_await UntilLedAway{};
  co_await guide->RequestShowIndicator(m_Page->TutorialObj(),
                                       {.cursor = TutorialGuide::Cursor::BottomLeft, .cursorOffset = {-70, 25}});
}

}  // namespace tunora
