#include "proxies/deck/deck_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/costume/costume_master_dto.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes.h"

namespace tunora::journey {
namespace {

template <class T>
T& Proxy() {
  return Root::Get().Proxy().GetProxy<T>();
}

/// Past the guide to boosts, which opens on the first visit.
void OpenOrderPage(Player& player) {
  player.Tap("ButtonDecide");
  player.WaitFor("Challenge");
  player.Wait(1);
  if (player.Sees("Guide")) player.Tap("Guide/Next");
  player.WaitUntilGone("Guide");
  player.Wait(1);
}

JOURNEY(order, a_boosted_play_costs_its_multiple) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.Shot("order");
    const int cost = Proxy<MusicSelectProxy>().PullSelectedMusic()->RequiredActionPoint();
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-" + std::to_string(cost) + ")");

    player.Tap("Boost");
    player.Wait(0.5);
    player.TapAt(player.PointOf("BoostDialog/Select"));
    player.Wait(0.3);
    player.Shot("boost");
    player.Tap("BoostDialog/Ok");
    player.WaitUntilGone("BoostDialog");
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-" + std::to_string(2 * cost) + ")");

    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
  });
}

JOURNEY(order, decks_are_swiped_and_inspected) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.DragAt({700, 300}, {300, 0});
    player.Wait(1);
    EXPECT_EQ(Proxy<DeckProxy>().SelectEditableDeckIndex(), DeckDTO::DECK_LIMIT - 1);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "10");
    EXPECT_FALSE(player.CanTap("Challenge"));
    player.Shot("empty_deck");
    player.Tap("DeckArrows/RightArrow");
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("Challenge"));

    player.Tap("Panel/Detail");
    player.Wait(0.5);
    player.Shot("deck_details");
    EXPECT_EQ(player.TextOf("StatusDialog/Sum/Value4"),
              std::to_string(Proxy<DeckProxy>().SelectEditableDeck()->TotalOrderValue()));
    player.PressBack();
    player.WaitUntilGone("StatusDialog");

    player.Tap("CostumeTab");
    player.Wait(0.3);
    player.Shot("costumes");
    player.Tap("CostumeSlot1");
    player.Wait(2);
    player.Shot("costume_picker");
  });
}

}  // namespace
}  // namespace tunora::journey
