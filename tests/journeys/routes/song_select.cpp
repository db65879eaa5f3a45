#include "tests/journeys/routes/song_select.h"

#include "engine/animation/animator.h"
#include "engine/graphics/canvas_group.h"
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
  player.WaitUntil("the order page in place", IsOrderPageIn);
  // The boost guide of a first visit comes over the page once its pictures are in.
  player.WaitUntil("the pictures of the page",
                   [] { return AssetsBinder::LoadsUnderWay() == 0 && !Proxy<LoadProxy>().IsLoading(); });
  while (player.Sees("Guide")) {
    if (Player::CanTap("Guide/Next")) player.Tap("Guide/Next");
    // Its slides and its close are given their time: the screen stands still only once the hint's clip is over.
    player.Wait(0.5);
  }
}

}  // namespace tunora::journey
