#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"

/// The game is killed at random frames of draws of one and of ten for gems, of the daily draw of paid gems and of a
/// draw with a ticket; see tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;
constexpr int TICKET_KILLS = 1;
/// The sample's first gacha's ten-card draw.
constexpr int TEN_DRAW_PRICE = 2500;

int Copies(local::Player& player) {
  int copies = 0;
  for (const auto& card : player.State<local::CardsState>().cards) copies += 1 + card->limit_break;
  return copies;
}

/// What a draw pays and gives: gems, copies of cards, and the bonus that waits in the present box.
Json DrawBooks(local::Player& player) {
  return JsonObject{
      {"gems", Gems(player)}, {"copies", Copies(player)}, {"presents", local::WaitingPresents(player).size()}};
}

void TapThroughTheDraw(Player& player, const std::string& decide) {
  player.Tap(decide);
  HurryThroughTheShow(player);
}

/// A draw paid with gems: the course's button opens its dialog, whose decision is the paying tap.
PaidMoment DrawMoment(const char* name, std::function<Identity(const std::string&)> setUp, std::string course,
                      std::string decide) {
  return PaidMoment{.name = name,
                    .setUp = std::move(setUp),
                    .prepare =
                        [course, decide](Player& player) {
                          SettleAtHome(player);
                          OpenGacha(player);
                          player.Tap(course);
                          player.WaitFor(decide);
                          player.Settle();
                        },
                    .live = [decide](Player& player) { TapThroughTheDraw(player, decide); },
                    .books = DrawBooks,
                    .call = "POST /api/gachas/draw"};
}

KILL_JOURNEY(a_single_draw_for_gems_killed_at_any_moment_is_paid_and_given_once_or_not_at_all) {
  KillAtRandomFramesOf(
      DrawMoment("single draw", WithGems(1000, 0), "Courses/Course1", "GachaSelectItemDialog/Primary/Decide"),
      GEM_KILLS, 11);
}

KILL_JOURNEY(a_ten_card_draw_for_gems_killed_at_any_moment_is_paid_and_given_whole_once_or_not_at_all) {
  KillAtRandomFramesOf(
      DrawMoment("ten-card draw", WithGems(ForTwoPayments(TEN_DRAW_PRICE), 0), "Courses/Course2", "GachaDialog/Decide"),
      GEM_KILLS, 12);
}

KILL_JOURNEY(the_daily_draw_for_paid_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(DrawMoment("daily draw", WithGems(0, 200), "Courses/Course3", "GachaDialog/Decide"), GEM_KILLS,
                       13);
}

KILL_JOURNEY(a_kill_in_a_gacha_draw_restarts_as_the_same_player_and_pays_and_gives_at_most_once) {
  KillAtRandomFramesOf(
      BookedMoment{
          .name = "gacha draw",
          .setUp =
              [this](const std::string& device) {
                const Identity identity = NewPlayer(device);
                WithAccount(identity.uniqueId, [](local::Player& player) { local::AddItem(player, DRAW_TICKET, 1); });
                return std::optional(identity);
              },
          .prepare =
              [](Player& player) {
                SettleAtHome(player);
                OpenGacha(player);
              },
          // With the ticket, so that the gems stay the purchases' alone.
          .live =
              [](Player& player) {
                player.Tap("Courses/Course1");
                player.Tap("GachaSelectItemDialog/Secondary/Decide");
                player.WaitUntilGone("GachaSelectItemDialog");
                HurryThroughTheShow(player);
                BackFromTheResult(player);
              },
          .more =
              [](const PlayerBooks& before, const PlayerBooks& after) {
                EXPECT_LE(after.draws, 1) << "a draw was paid for twice";
                EXPECT_EQ(after.drawTickets, 1 - after.draws) << "a draw was paid for twice, or given without pay";
                EXPECT_EQ(after.cards - before.cards, after.draws) << "a draw's card was given twice, or not at all";
              }},
      TICKET_KILLS, 44);
}

}  // namespace
}  // namespace tunora::journey
