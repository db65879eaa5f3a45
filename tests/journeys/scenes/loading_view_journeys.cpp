#include "scenes/root/root.h"
#include "scenes/view/base_view.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

constexpr char SPOILED[] = "the answer was spoiled";

/// A page whose task keeps the loading view while it waits for an answer, as a page that asks the server does.
class AskingPage : public BaseView {
  COMPONENT(AskingPage, BaseView);

 public:
  Task Ask() {
    const LoadingViewHold loading = HoldLoadingView();
    co_await Until{[this] { return isAnswered; }};
    if (isSpoiled) throw std::runtime_error(SPOILED);
  }

  bool isAnswered = false;
  bool isSpoiled = false;
};

DESCRIBE(AskingPage) {}

bool IsShowing() { return Root::Get().IsLoadingViewShowing(); }

JOURNEY(loading_view, a_task_that_ends_early_takes_back_its_show_and_no_other) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    const Ref<GameObject> scene = player.WaitFor("SceneGallery");
    player.WaitUntil("the scene to be shown", [] { return !IsShowing(); });
    enum class End { Answered, Spoiled, PageGone, PageHidden };
    for (const End end : {End::Answered, End::Spoiled, End::PageGone, End::PageHidden}) {
      SCOPED_TRACE(static_cast<int>(end));
      const Ref<AskingPage> page = GameObject::Create("Page", scene)->AddComponent<AskingPage>();
      page->StartTask(page->Ask());
      // Another show, which outlasts the task's.
      Root::Get().ShowLoadingView(true, true);
      player.Step(2);
      ASSERT_TRUE(IsShowing());
      switch (end) {
        case End::Answered: page->isAnswered = true; break;
        case End::Spoiled:
          player.ExpectError(SPOILED);
          page->isAnswered = page->isSpoiled = true;
          break;
        case End::PageGone: page->Owner().Destroy(); break;
        case End::PageHidden: page->Owner().SetActive(false); break;
      }
      player.Step(2);
      EXPECT_TRUE(IsShowing()) << "the other show was taken back too";
      Root::Get().ShowLoadingView(false, true);
      EXPECT_FALSE(IsShowing()) << "the task's show was left behind";
      if (page) page->Owner().Destroy();
    }
  });
}

JOURNEY(loading_view, a_hold_takes_back_its_show_once_wherever_it_was_moved) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    player.WaitUntil("the scene to be shown", [] { return !IsShowing(); });
    LoadingViewHold first = Root::Get().HoldLoadingView();
    LoadingViewHold second = Root::Get().HoldLoadingView();
    LoadingViewHold moved = std::move(first);
    // NOLINTNEXTLINE(bugprone-use-after-move): a hold that was moved from has nothing to take back
    first.Release();
    EXPECT_FALSE(first.IsHeld());
    second = std::move(moved);  // lets go of the show that `second` held
    EXPECT_TRUE(IsShowing());
    second.Release();
    EXPECT_FALSE(IsShowing());

    // Once every show has been taken back, here by a hide that was not the hold's, the hold has nothing left to take.
    LoadingViewHold old = Root::Get().HoldLoadingView();
    Root::Get().ShowLoadingView(false, true);
    const LoadingViewHold newer = Root::Get().HoldLoadingView();
    old.Release();
    EXPECT_TRUE(IsShowing());
  });
}

}  // namespace
}  // namespace tunora::journey
