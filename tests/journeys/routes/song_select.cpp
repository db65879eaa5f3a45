#include "tests/journeys/routes/song_select.h"

#include "engine/animation/animator.h"
#include "engine/graphics/canvas_group.h"
#include "scenes/paging/sliding_page.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// The order page has slid in: its hint, which then stays a few seconds before it fades out, has faded in.
bool IsOrderPageIn() {
  return std::ranges::any_of(Sight::FindAll("Hint"), [](const Ref<GameObject>& hint) {
    const auto group = hint->GetComponent<CanvasGroup>();
    return group && hint->GetComponent<Animator>() && group->Alpha() >= 1;
  });
}

/// The ripples of the last taps have spread and faded.
bool AreRipplesOver() {
  return std::ranges::all_of(Sight::FindAll("TapLayer/Ripple"), [](const Ref<GameObject>& ripple) {
    return ripple->GetComponent<Animator>()->NormalizedTime() >= 1;
  });
}

}  // namespace

void ReachSongList(Player& player) {
  SettleAtHome(player);
  player.Tap("MainButtons/Game");
  player.WaitForScene("MusicSelect");
  player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
}

void OpenOrderPage(Player& player) {
  player.Tap("ButtonDecide");
  player.WaitFor("Challenge");
  CloseOrderPageGuide(player);
}

void CloseOrderPageGuide(Player& player) {
  player.WaitUntil("the order page in place", IsOrderPageIn);
  // The boost guide of a first visit comes over the page once its pictures are in.
  player.WaitUntil("the pictures of the page",
                   [] { return AssetsBinder::LoadsUnderWay() == 0 && !Proxy<LoadProxy>().IsLoading(); });
  // Page by page: a tap on its button while the pictures slide would be lost.
  while (player.Sees("Guide")) {
    const Ref<SlidingPage> pager = player.WaitFor("Guide")->GetComponentInChildren<SlidingPage>();
    const bool isLastPage = pager->IsEnd();
    player.Tap("Guide/Next");
    if (isLastPage) {
      player.WaitUntilGone("Guide");
    } else {
      player.WaitUntil("the guide's next page", [&] { return !pager->IsSliding(); });
    }
  }
  player.WaitUntil("the ripple of the last tap to fade", AreRipplesOver);
}

}  // namespace tunora::journey
