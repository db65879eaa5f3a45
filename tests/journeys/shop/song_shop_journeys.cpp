#include "engine/audio/audio.h"
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char GOLDEN_DEUCE[] = "product_song_0102_0002";
constexpr char MIDNIGHT_TIEBREAK[] = "product_song_0202_0002";

const UserDTO& User() { return *Proxy<UserProxy>().LoginInfo()->User(); }

std::string Row(const char* product, const std::string& part) { return std::string(product) + "/" + part; }

bool CanPay(Player& player, const std::string& button) {
  return player.WaitFor(button)->GetComponent<Button>()->Interactable();
}

JOURNEY(song_shop, songs_are_heard_and_bought_for_gold_and_for_gems_bought_on_the_way) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    auto& user = account.State<local::UserState>();
    user.gold = 3000;
    // Some gems, but fewer than a song costs.
    user.freeGems = 200;
    user.paidGems = 0;
  });
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Destinations/Shop");
    player.WaitForScene("GameShop");
    EXPECT_TRUE(player.Sees("Songs/New"));
    player.Shot("game_shop");
    player.Tap("Shops/Songs");
    player.WaitForScene("MusicShop");
    player.WaitFor(GOLDEN_DEUCE);
    player.Shot("song_shop");

    // Highest order first; each price shows only in the currencies that the song is sold for.
    EXPECT_GT(player.PointOf(GOLDEN_DEUCE).y, player.PointOf(MIDNIGHT_TIEBREAK).y);
    EXPECT_FALSE(player.Sees(Row(GOLDEN_DEUCE, "ByCoins")));
    EXPECT_EQ(player.TextOf(Row(GOLDEN_DEUCE, "ByGold/Amount")), "3,000");
    EXPECT_FALSE(CanPay(player, Row(MIDNIGHT_TIEBREAK, "ByCoins")));
    EXPECT_TRUE(CanPay(player, Row(MIDNIGHT_TIEBREAK, "ByGems")));
    EXPECT_TRUE(player.Sees(Row(MIDNIGHT_TIEBREAK, "New")));
    EXPECT_FALSE(player.Sees(Row(GOLDEN_DEUCE, "New")));

    // One intro at a time; the same button again brings the shop's music back.
    const auto plays = [](const std::string& cue) { return std::ranges::count(Audio::PlayingCues(), cue) > 0; };
    const std::string shopMusic = "bgm_32_0001_0005";
    const std::string otherIntro = Song::GetShortSongName("song_0003");
    player.Tap(Row(MIDNIGHT_TIEBREAK, "Listen"));
    player.WaitUntil("the first intro", [&] { return plays(otherIntro); });
    player.Tap(Row(MIDNIGHT_TIEBREAK, "Listen"));
    player.WaitUntil("the shop's music", [&] { return plays(shopMusic) && !plays(otherIntro); });
    EXPECT_TRUE(player.Sees(Row(MIDNIGHT_TIEBREAK, "Listen/Play")));

    player.Tap(Row(MIDNIGHT_TIEBREAK, "Listen"));
    player.WaitUntil("the first intro again", [&] { return plays(otherIntro); });
    player.Tap(Row(GOLDEN_DEUCE, "Listen"));
    const std::string intro = Song::GetShortSongName("song_0002");
    player.WaitUntil("the intro", [&] { return plays(intro) && !plays(otherIntro); });
    // Two seconds into the intro, the buttons still say which one plays.
    player.Wait(2);
    EXPECT_TRUE(player.Sees(Row(GOLDEN_DEUCE, "Listen/Stop")));
    EXPECT_TRUE(player.Sees(Row(MIDNIGHT_TIEBREAK, "Listen/Play")));
    player.Shot("song_shop_intro");
    // At its end the bar gives the music back.
    player.WaitUntil("the intro's end", [&] { return plays(shopMusic) && !plays(intro); }, 120);
    EXPECT_TRUE(player.Sees(Row(GOLDEN_DEUCE, "Listen/Play")));
    player.Tap(Row(GOLDEN_DEUCE, "Listen"));
    player.WaitUntil("the intro once more", [&] { return plays(intro); });

    // Gold that covers the price to the coin.
    player.Tap(Row(GOLDEN_DEUCE, "ByGold"));
    player.WaitFor("PurchaseCheck");
    EXPECT_EQ(player.TextOf("Funds/Before"), "3,000");
    EXPECT_EQ(player.TextOf("Funds/After"), "0");
    EXPECT_FALSE(player.Sees("CantPay"));
    player.Shot("song_shop_check");
    EXPECT_EQ(std::ranges::count(Audio::PlayingCues(), intro), 1);
    player.Tap("CheckButtons/Ok");
    player.WaitFor("DoneButtons");
    player.Shot("song_shop_bought");
    EXPECT_EQ(User().Gold(), 0);
    EXPECT_FALSE(player.Sees(GOLDEN_DEUCE));
    // A purchase brings the shop's own music back.
    player.WaitUntil("the intro to stop", [&] { return std::ranges::count(Audio::PlayingCues(), intro) == 0; });
    player.Tap("DoneButtons/Close");
    player.WaitUntilGone("PurchaseCheck");

    // Too few gems: the gems held and the gems missing, no balance after a purchase that cannot be made, the way to
    // the gem shop, and back to the check with the new balance.
    player.Tap(Row(MIDNIGHT_TIEBREAK, "ByGems"));
    player.WaitFor("PurchaseCheck");
    EXPECT_EQ(player.TextOf("Funds/Before"), "200");
    EXPECT_EQ(player.TextOf("CantPay"), "Pulse Gems short by 100. Get more to buy it.");
    EXPECT_FALSE(player.Sees("Funds/Arrow"));
    EXPECT_FALSE(player.Sees("Funds/After"));
    player.Shot("song_shop_check_short");
    player.Tap("CheckButtons/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    player.Tap("ShopDialog/Close");
    player.WaitFor("PurchaseCheck");
    player.WaitForTextOf("Funds/Before", "700");
    EXPECT_EQ(player.TextOf("Funds/After"), "400");
    player.Settle();
    EXPECT_TRUE(player.Sees("Funds/Arrow"));
    EXPECT_FALSE(player.Sees("CantPay"));
    player.Tap("CheckButtons/Ok");
    player.WaitFor("DoneButtons");
    EXPECT_TRUE(player.Sees("Songs/Nothing"));
    player.Shot("song_shop_sold_out");
    EXPECT_EQ(User().PulseGemNum(), 400);

    player.Tap("DoneButtons/Go");
    player.WaitForScene("MusicSelect");
    const auto chosen = Proxy<MusicSelectProxy>().PullSelectedMusic();
    EXPECT_EQ(chosen->MusicProfileMaster()->Title(), "Midnight Tiebreak");
  });
  // Each song was paid for once.
  Server().WithPlayer([](local::Player& account) {
    const auto& user = account.State<local::UserState>();
    EXPECT_EQ(user.gold, 0);
    EXPECT_EQ(user.freeGems + user.paidGems, 400);
  });
}

/// A refused list leads to the title, as every refused request does, without the shop coming in with no songs; the
/// shop opens again afterwards.
JOURNEY(song_shop, a_refused_list_leads_to_the_title_and_the_shop_opens_again) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Destinations/Shop");
    player.WaitForScene("GameShop");
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/game_shops/shop_list"); });
    player.Tap("Shops/Songs");
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);  // time for the page to come in, had the refusal let it
    for (const auto& title : Sight::FindAll("TitleText")) EXPECT_NE(Sight::TextsOf(*title), "Song Shop");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    SettleAtHome(player);
    player.Tap("MenuButton");
    player.Tap("Destinations/Shop");
    player.WaitForScene("GameShop");
    player.Tap("Shops/Songs");
    player.WaitForScene("MusicShop");
    player.WaitFor(GOLDEN_DEUCE);
  });
}

}  // namespace
}  // namespace tunora::journey
