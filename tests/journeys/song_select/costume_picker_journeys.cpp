/*
 * Opens the costume dialog for the leader of the first deck, asks about a locked costume and then
 * gives up a trial of another. The costume worn is read from the deck data before the dialog opens
 * and again after Cancel, and the two must agree.
 */
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/rewards.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/root/root_proxy.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

// Takes the first deck and its card 0, the leader, from the decks in the form in which they are
// sent to the server.
std::string LeaderCostume() { return Proxy<DeckProxy>().PutDecks().front().putCardDTOs[0].costume_master_code; }

JOURNEY(costume_picker, tells_how_a_locked_costume_is_won_and_a_cancel_keeps_the_one_worn) {
  Play([](Player& player) {
    ReachSongList(player);
    // The leader's school uniform, to try on; the stage outfit stays locked.
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer(
          [](local::Player& account) { local::Grant(account, {"CostumeMaster", "costume_38_0102_0002", 1}); });
    });
    OpenOrderPage(player);
    const std::string worn = LeaderCostume();
    player.Tap("CostumeTab");
    player.Settle();
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog/Ok");
    player.Settle();

    const auto locked = Sight::FindAll("CostumeDialog/Locked");
    ASSERT_EQ(locked.size(), 1);
    // The lock's parent is the row of that costume. Button and name are looked up from there, so
    // the condition dialog is compared with the very row that was tapped.
    const Ref<GameObject> lockedRow = locked.front()->Parent();
    EXPECT_FALSE(lockedRow->FindDeep("Select")->GetComponent<Button>()->Interactable());
    // The tap goes to the lock, since the row's own Select button is disabled.
    player.TapAt(Sight::CenterOf(*locked.front()));
    player.WaitFor("costume_condition_dialog/Ok");
    player.Shot("costume_condition");
    EXPECT_EQ(player.TextOf("costume_condition_dialog/Costume"), Sight::TextsOf(*lockedRow->FindDeep("CostumeName")));
    EXPECT_NE(player.TextOf("costume_condition_dialog/Message"), "");
    player.Tap("costume_condition_dialog/Ok");
    player.WaitUntilGone("costume_condition_dialog");

    // Another costume is tried on, and then the choice is given up.
    player.Tap("CostumeDialog/Select");
    player.Settle();
    player.Tap("CostumeDialog/Cancel");
    player.WaitUntilGone("CostumeDialog");
    EXPECT_EQ(LeaderCostume(), worn);
  });
}

}  // namespace
}  // namespace tunora::journey
