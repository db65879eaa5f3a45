// The lesson of the training board, which a new player takes after the first level-up.
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "proxies/card/training_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_nodes_dto.h"
#include "records/user/tutorial_statuses.h"
#include "scenes/header/header_manager.h"
#include "scenes/menu/menu_dialog.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "screens/cards/training/training.h"
#include "server/vo/card_vo.h"

namespace tunora {
namespace {

// Counted from the moment the slide has ended, not from the opening of the scene.
constexpr double AFTER_SLIDE = 1;       // seconds
constexpr double SHORT_PAUSE = 0.5;     // seconds
constexpr double AFTER_TRAINING = 3.5;  // seconds
/// The node that the lesson trains, for nothing.
constexpr int TUTORIAL_NODE = 1;

}  // namespace

// TUTORIAL_NODE is an index into the map's nodes, so the list must be longer than its value. With
// TUTORIAL_NODE at 1, a map of one node gives null and a map of two gives the second.
Ref<GameObject> Training::FindMapNodeButton() {
  const auto map = m_trainingPage ? m_trainingPage->Map() : nullptr;
  if (!map || map->Nodes().size() <= static_cast<size_t>(TUTORIAL_NODE)) return nullptr;
  return map->Nodes()[TUTORIAL_NODE]->GetObject();
}

// Gives null while no training dialog is open, so the sequence calls it only after it has waited
// for the dialog.
Ref<GameObject> Training::FindTrainingButton() {
  const auto dialog = m_trainingPage ? m_trainingPage->TrainingDialog() : nullptr;
  return dialog ? dialog->TrainingButton()->GetObject() : nullptr;
}

Ref<GameObject> Training::FindHeaderMenuButton() { return Header() ? Header()->MenuButton->GetObject() : nullptr; }

Ref<GameObject> Training::FindMenuDialogMySpaceButton() {
  // The search takes in inactive objects, so the menu is found even while it is hidden.
  const auto menu = Owner().GetComponentInChildren<MenuDialog>(Search::IncludeInactive);
  return menu ? menu->RoomButton() : nullptr;
}

Task Training::PlayTutorialSequence() {
  const TutorialStatuses status = TutorialStatus();
  // Either status starts the lesson; with another one the task ends before the guide is shown.
  if (status != TutorialStatuses::CardLevelUp && status != TutorialStatuses::Training) co_return;
  const auto guide = TutorialGuide();
  if (!guide || !m_trainingPage) co_return;
  guide->Show();
  co_await NextFrame{};
  // From here until the flag is cleared at the end, JumpScene holds back scene changes.
  m_trainingPage->SetIsTutorial(true);

  co_await Until{[this] { return m_trainingPage->HasSlidIn(); }};
  co_await Seconds{AFTER_SLIDE};
  co_await guide->RequestShowTips(TutorialGuide::Tips::Training1);
  co_await Seconds{SHORT_PAUSE};
  // After a restart past the tutorial's training the node is open already, and its tap would open nothing.
  const Shared<CardNodesDTO> board = GetProxy<TrainingProxy>().ReleasedNodes();
  // A null board counts as not released, so the player is then asked for the taps too.
  if (!board || !board->IsReleased(TUTORIAL_NODE)) {
    // The dialog may come some frames after the tap, so the loop below polls for it before its
    // button is looked up.
    co_await guide->RequestShowIndicator(FindMapNodeButton(), {.cursor = TutorialGuide::Cursor::BottomRight});
    while (!m_trainingPage->TrainingDialog()) co_await NextFrame{};
    co_await Seconds{SHORT_PAUSE};
    co_await guide->RequestShowIndicator(FindTrainingButton(), {.cursor = TutorialGuide::Cursor::TopRight});
    while (m_trainingPage->TrainingDialog()) co_await NextFrame{};
  }

  {
    // The braces limit the hold: it ends with the block, before the pause, and also on the early
    // return.
    const LoadingViewHold loading = HoldLoadingView();
    const auto reported = co_await guide->RequestUpdateTraining();
    if (!reported) co_return;
    // Two things can be absent here. An empty result has already ended the lesson, while a result
    // that holds a null pointer goes on with nothing to update.
    if (const Shared<CardNodeOpenVO>& opened = *reported) {
      TrainingProxy& training = GetProxy<TrainingProxy>();
      const auto login = GetProxy<UserProxy>().LoginInfo();
      training.UpdateCard(opened->card, login);
      training.UpdateCharacter(opened->character, login);
    }
  }
  co_await Seconds{AFTER_TRAINING};
  co_await guide->RequestShowTips(TutorialGuide::Tips::Training2);
  co_await Seconds{SHORT_PAUSE};
  co_await guide->RequestShowIndicator(FindHeaderMenuButton(), {.cursor = TutorialGuide::Cursor::BottomLeft});
  co_await UntilMenuStands();
  co_await Seconds{SHORT_PAUSE};
  co_await guide->RequestShowIndicator(FindMenuDialogMySpaceButton(), {.cursor = TutorialGuide::Cursor::BottomRight});
  {
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await guide->RequestUpdateTutorialStatus(TutorialStatuses::CardInstructionEnd)) co_return;
  }
  // Ends the polling in TutorialWaiter, which then carries out the jumps put off meanwhile.
  m_trainingPage->SetIsTutorial(false);
}

// A jump during the lesson is put off, not dropped. The lambda names the base class, because a
// plain call would come back to this override.
void Training::JumpScene(SceneName sceneName) {
  if (m_trainingPage && m_trainingPage->IsTutorial()) {
    StartTask(TutorialWaiter(Bind(this, [this, sceneName] { UISceneBase::JumpScene(sceneName); })));
    return;
  }
  UISceneBase::JumpScene(sceneName);
}

// The wait also ends when the page is gone, and the callback runs in that case as well.
Task Training::TutorialWaiter(Action<> callback) {
  while (m_trainingPage && m_trainingPage->IsTutorial()) co_await NextFrame{};
  callback();
}

}  // namespace tunora
