#include "local_server/rules/cards.h"
#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

struct Purse {
  int freeGems = 0;
  int paidGems = 0;
  int cards = 0;
  RECORD_FIELDS(freeGems, paidGems, cards)
};

Purse PurseOf(local::LocalServer& server) {
  Purse purse;
  server.WithPlayer([&purse](local::Player& account) {
    const auto& user = account.State<local::UserState>();
    purse = {user.freeGems, user.paidGems, static_cast<int>(account.State<local::CardsState>().cards.size())};
  });
  return purse;
}

void SetGems(local::LocalServer& server, int freeGems, int paidGems) {
  server.WithPlayer([=](local::Player& account) {
    auto& user = account.State<local::UserState>();
    user.freeGems = freeGems;
    user.paidGems = paidGems;
  });
}

JOURNEY(gacha, the_top_page_shows_the_first_gacha_and_a_single_draw_is_paid_once) {
  Play(SettleAtHome);
  SetGems(Server(), 1000, 0);
  const Purse before = PurseOf(Server());
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Shot("top_page");
    EXPECT_FALSE(Player::SeesText("0 left")) << "a course without a limit shows no count";

    player.Tap("Courses/Course1");
    player.WaitFor("GachaSelectItemDialog/Primary/Decide");
    player.Wait(0.5);
    player.Shot("select_item_dialog");
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    player.WaitUntilGone("GachaSelectItemDialog");
    player.WaitUntil("the top page again", [] { return Player::CanTap("Courses/Course1"); });
  });
  const Purse after = PurseOf(Server());
  EXPECT_EQ(after.freeGems, before.freeGems - 250);
  EXPECT_EQ(after.cards, before.cards + 1);
}

}  // namespace
}  // namespace tunora::journey
