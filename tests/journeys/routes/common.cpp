/*
 * Holds the steps that the routes share: entering text, closing first-visit tips, and reading or
 * setting the player's gold and gems on the server. It also measures what a frame draws, namely
 * the fade's darkness and what lies over a dimmer. Actions on the screen go through the journey's
 * Player, while balances are read and written in the server's UserState.
 */
#include "tests/journeys/routes/common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/widgets/input_field.h"
#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "proxies/tips/first_time_tip_proxy.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/window_dimmer.h"
#include "scenes/overlays/fade.h"
#include "tests/journeys/rig/sight.h"

namespace tunora::journey {
namespace {

/// More pages than any scene's tips have.
constexpr int MAX_TIP_PAGES = 10;
/// Twenty seconds at sixty frames a second.
constexpr int MAX_FRAMES_BEFORE_TIPS = 1200;

}  // namespace

// Empty until the Root exists, so it can be asked before the game is up.
std::string CurrentScene() { return Root::Exists() ? SceneBase::SceneControl().ActiveSceneName() : ""; }

float FadeDarkness() {
  if (!Root::Exists()) return 0;
  const Ref<Fade> fade = SceneBase::SceneControl().Fade();
  if (!fade->IsFading()) return 0;
  // In the scene changes' look the black backdrop shows through its group, and otherwise the plain colour.
  const Ref<GameObject> backdrop = fade->Owner().Find("Black");
  if (backdrop->IsActiveSelf()) return backdrop->GetComponent<CanvasGroup>()->Alpha();
  return fade->Owner().Find("Color")->GetComponent<Image>()->Alpha();
}

bool CanEnter(const std::string& field) {
  // Once the keyboard is open the field itself may no longer be tappable, so seeing both it and
  // the keyboard's bar also counts.
  return Player::CanTap(field) || (Player::Sees(field) && Player::Sees("Bar/Field"));
}

void CloseFirstVisitTips(Player& player, SceneName scene) {
  // They come a moment after the scene, and count as seen once they have closed.
  player.WaitUntil("the tips of a first visit",
                   [scene] { return Player::Sees("Tip/Next") || !Proxy<FirstTimeTipProxy>().HasTips(scene); });
  for (int page = 0; Player::Sees("Tip/Next"); ++page) {
    // Allows ten taps, for pages 0 to 9; a button that still shows after them fails the journey
    // instead of looping forever.
    if (page == MAX_TIP_PAGES) throw std::runtime_error("the tips of a first visit still show after their last page");
    player.Tap("Tip/Next");
    player.Settle();
  }
}

// Frames in which the field is missing, or something other than the cover is topmost at its
// centre, are not counted. If the cover is on top in 30 of 50 frames, the result is 30.
int FramesTheTipsCoverTakesTapsAt(Player& player, const std::string& field) {
  int frames = 0;
  for (int frame = 0; frame < MAX_FRAMES_BEFORE_TIPS && !Player::CanTap("Tip/Next"); ++frame) {
    const auto target = Sight::FindAll(field);
    const Ref<GameObject> top = target.empty() ? nullptr : Sight::TopmostAt(Sight::CenterOf(*target.front()));
    if (top && std::ranges::count(Sight::FindAll("TutorialGuide/Modal"), top) > 0) ++frames;
    player.Step(1);
  }
  // A non-fatal check, so the count is still returned when the frames run out.
  EXPECT_TRUE(Player::CanTap("Tip/Next")) << "the tips of a first visit";
  return frames;
}

void Enter(Player& player, const std::string& field, const std::string& text) {
  player.WaitUntil(field + " takes text", [&field] { return CanEnter(field); });
  if (!Player::Sees("Bar/Field")) player.Tap(field);
  player.WaitFor("Bar/Field")->GetComponent<InputField>()->SetText("");
  player.Type(text);
  player.WaitUntilGone("Bar/Field");
  player.Step();
}

void SetGold(local::Player& account, int gold) { account.State<local::UserState>().gold = gold; }

void SetGold(local::LocalServer& server, int gold) {
  server.WithPlayer([gold](local::Player& account) { SetGold(account, gold); });
}

void SetGems(local::Player& account, int freeGems, int paidGems) {
  auto& user = account.State<local::UserState>();
  user.freeGems = freeGems;
  user.paidGems = paidGems;
}

void SetGems(local::LocalServer& server, int freeGems, int paidGems) {
  server.WithPlayer([=](local::Player& account) { SetGems(account, freeGems, paidGems); });
}

int ServerGold(local::LocalServer& server) {
  int gold = 0;
  // The result is filled in by the callback, so this relies on WithPlayer having run it before
  // returning.
  server.WithPlayer([&](local::Player& account) { gold = account.State<local::UserState>().gold; });
  return gold;
}

int ServerGold(Player& player) {
  return player.OnServer([](local::LocalServer& server) { return ServerGold(server); });
}

int GemsOf(local::LocalServer& server) {
  int gems = 0;
  server.WithPlayer([&](local::Player& account) {
    const auto& user = account.State<local::UserState>();
    gems = user.freeGems + user.paidGems;
  });
  return gems;
}

int GemsOf(Player& player) {
  return player.OnServer([](local::LocalServer& server) { return GemsOf(server); });
}

void ExpectAllButTheDialogDimmed() {
  const std::vector<Ref<GameObject>> drawn = Sight::DrawnInOrder();
  // Searches from the last object drawn backwards, so the first match is the frontmost dimmer; one
  // whose drawn alpha is 0 is passed over.
  const auto front = std::ranges::find_if(drawn.rbegin(), drawn.rend(), [](const Ref<GameObject>& object) {
    const Ref<WindowDimmer> dimmer = object->GetComponent<WindowDimmer>();
    return dimmer && dimmer->DrawnColor().a > 0;
  });
  ASSERT_NE(front, drawn.rend()) << "a dimmer is drawn";
  const Ref<WindowDimmer> dimmer = (*front)->GetComponent<WindowDimmer>();
  // The tap effects are drawn over everything; a scene may have none.
  const std::vector<Ref<GameObject>> tapLayers = Sight::FindAll("TapLayer");
  const auto isTapEffect = [&tapLayers](const Ref<GameObject>& object) {
    return std::ranges::any_of(tapLayers, [&object](const Ref<GameObject>& taps) { return object->IsWithin(*taps); });
  };
  // The base of a reverse iterator is the element after the one it points to, so the loop starts
  // just above the dimmer. With five objects drawn and the dimmer at index 2, it checks 3 and 4.
  for (auto over = front.base(); over != drawn.end(); ++over) {
    EXPECT_TRUE(dimmer->HoldsHit(*over) || isTapEffect(*over))
        << (*over)->Name() << " is bright over the dimmer of " << dimmer->Owner().Parent()->Name();
  }
}

}  // namespace tunora::journey
